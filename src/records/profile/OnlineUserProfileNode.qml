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

        FitLabel { objectName: "name"; Layout.fillWidth: true; font.pixelSize: Theme.compactSize }
        FitLabel {
            objectName: "value"
            Layout.preferredWidth: 170
            horizontalAlignment: Text.AlignRight
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }
}
