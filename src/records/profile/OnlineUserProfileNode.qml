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

        // The figure comes as rich text, which does not shrink by itself: a long one is drawn
        // smaller instead.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "value"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                transformOrigin: Item.Right
                scale: implicitWidth > parent.width ? parent.width / implicitWidth : 1
                color: Theme.goldPale
                font.pixelSize: Theme.titleSize
                font.weight: Font.Bold
            }
        }
    }
}
