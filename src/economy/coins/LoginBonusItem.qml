import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One day of the login bonus. Days gone by are greyed; today stands out.
Well {
    id: item

    property bool today: false
    property bool passed: false
    readonly property color dim: "#808080"

    implicitWidth: 78
    implicitHeight: 92
    border.color: today ? Theme.gold : Theme.line
    border.width: today ? 2 : 1

    Caption {
        objectName: "dayText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        color: item.passed ? item.dim : Theme.textMuted
    }

    Picture {
        objectName: "itemImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 36
        height: 36
        name: "coin"
        tint: item.passed ? item.dim : "white"
    }

    Label {
        objectName: "volumeText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        color: item.passed ? item.dim : Theme.goldPale
        font.weight: Font.Bold
    }

    Badge {
        objectName: "currentImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -15
        visible: item.today
        text: "本日"
        skin: "primary"
    }
}
