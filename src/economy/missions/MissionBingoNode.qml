import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One mission of a card: what to do, how far it is, the way to do it and, once done, a stamp.
Well {
    id: cell

    implicitWidth: 128
    implicitHeight: 144

    Rectangle {
        // Lights up while the cell's line is shown complete.
        objectName: "bingoEffect"
        anchors.fill: parent
        anchors.margins: -3
        visible: false
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
    }

    Caption {
        objectName: "numText"
        x: Theme.gapSmall + 2
        y: Theme.gapSmall
        color: Theme.goldPale
    }

    IconButton {
        objectName: "helpButton"
        x: parent.width - width + 4
        y: -4
        width: 36
        height: 36
        skin: "quiet"
        text: "ヒント"
        glyph: "icons/help"
    }

    Label {
        objectName: "missionText"
        x: 2
        y: 26
        width: parent.width - 2 * x
        height: parent.height - y - 52
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.compactSize
        // Under the stamp of a mission that is done.
        opacity: clear.visible ? 0.5 : 1
    }

    Button {
        objectName: "tryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        height: Theme.touchSize
        skin: "positive"
        text: "挑戦"
    }

    Picture {
        id: clear

        objectName: "clearObje"
        anchors.centerIn: parent
        width: 96
        height: 96
        visible: false
        name: "missions/clear"
        // The stamp comes down onto the cell.
        scale: clearAnim.clip === "Press" ? 1.8 - 0.8 * Theme.easeOut(clearAnim.progress) : 1
        opacity: clearAnim.clip === "Press" ? Math.min(1, 2 * clearAnim.progress) : 1

        ClipPlayer {
            id: clearAnim

            objectName: "clearAnim"

            Clip { name: "Press"; length: 0.35 }
        }
    }
}
