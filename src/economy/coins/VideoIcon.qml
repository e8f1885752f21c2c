import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The free coins of a video: while they wait, the tile sways now and then and tells how many; otherwise it
// counts down to the next video. Both tell it on the tile's left, which keeps its right edge and
// what lies below it clear.
Tile {
    id: icon

    // Set by the controller.
    property bool available: false

    implicitWidth: 64
    implicitHeight: 64
    skin: available ? "positive" : "secondary"
    text: "動画"
    glyph: "icons/video"
    transformOrigin: Item.Bottom

    // Decoration only: nothing waits on it. The controller has it sway now and then while the
    // coins wait; in between it rests upright, and nothing is drawn.
    rotation: available ? 8 * Math.sin(2 * Math.PI * animator.progress) : 0

    ClipPlayer {
        id: animator

        objectName: "iconAnimator"
        unscaled: true

        Clip { name: "Beckon"; length: 2 * Theme.beckonMs / 1000 }
    }

    Rectangle {
        objectName: "apealParent"
        x: 24 - width
        y: -2
        width: coins.implicitWidth + 28
        height: 24
        radius: height / 2
        color: Theme.ink
        border.color: Theme.gold

        Picture { x: 3; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18; name: "coin" }
        Label {
            id: coins

            objectName: "videoCoinNum"
            x: 23
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.goldPale
            font.pixelSize: Theme.captionSize
            font.weight: Font.ExtraBold
        }
    }

    Rectangle {
        objectName: "movieTimeParent"
        x: 6 - width
        anchors.verticalCenter: parent.verticalCenter
        width: time.implicitWidth + 14
        height: 22
        radius: height / 2
        color: Theme.ink
        border.color: Theme.line

        Label {
            id: time

            objectName: "videoTimeTexts"
            anchors.centerIn: parent
            color: Theme.textMuted
            font.pixelSize: Theme.compactSize
            font.weight: Font.Bold
        }
    }
}
