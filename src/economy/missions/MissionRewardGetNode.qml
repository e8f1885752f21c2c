import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One reward received: a stamp, or a number of coins.
Well {
    implicitWidth: 240
    implicitHeight: 84

    Item {
        objectName: "stampScale"
        anchors.centerIn: parent
        width: 72
        height: 72
    }

    Row {
        objectName: "coinObje"
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Picture { width: 40; height: 40; name: "coin"; anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "coinNumText"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.displaySize
            color: Theme.gold
        }
        Label { text: "コイン"; anchors.verticalCenter: parent.verticalCenter }
    }
}
