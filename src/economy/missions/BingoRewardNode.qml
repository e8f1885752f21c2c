import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// What the card pays for its n-th complete line.
Item {
    implicitWidth: 142
    implicitHeight: 28

    Label {
        objectName: "lineNumText"
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.compactSize
    }

    Row {
        objectName: "coinRewardParent"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Picture { width: 18; height: 18; name: "coin"; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "coinNumText"; font.pixelSize: Theme.compactSize; color: Theme.gold }
    }

    Item {
        objectName: "stampScale"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
    }
}
