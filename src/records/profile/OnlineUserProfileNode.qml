import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One kind of ranking and the player's figure in it.
Well {
    Layout.fillWidth: true
    implicitHeight: 34

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall

        FitLabel { objectName: "name"; font.pixelSize: Theme.compactSize }

        // Rich text does not shrink to fit, so the figure takes what the name leaves.
        Label {
            objectName: "value"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }
}
