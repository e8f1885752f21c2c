import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One player's place and record in a mission. A winner's line is crowned.
Item {
    width: parent ? parent.width : 0
    height: 30

    Rectangle {
        objectName: "bonusPointFrame"
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.goldLine
        border.color: Theme.goldDeep

        Picture { x: 7; y: 6; width: 18; height: width; name: "icons/crown"; tint: Theme.gold }
    }

    Label { objectName: "rankText"; x: 32; height: parent.height; font.weight: Font.ExtraBold }
    FitLabel { objectName: "nameText"; x: 56; width: 170; height: parent.height }

    Label {
        objectName: "recordText"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.headingSize
        font.weight: Font.Bold
    }
}
