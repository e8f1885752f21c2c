import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../lobby/rules"

// Over a computer game that is played while an online room fills: the seats taken, the room's rules
// and a way to leave, the start effect before the game, and the message that ends the wait.
Item {
    id: wait

    property bool leaveShown: true

    width: Stage.canvasWidth
    height: Theme.canvasHeight
    visible: false

    ClipPlayer {
        id: startAnimator

        objectName: "startAnimator"

        Clip { name: "Anime"; length: 2.2 }
    }

    ClipPlayer {
        id: messageAnimator

        objectName: "messageAnimator"
        unscaled: true

        Clip { name: "Anime"; length: 0.4 }
    }

    // In the top right corner, clear of the opposite seat's cards and of those of the seat below.
    Panel {
        x: parent.width - width - 8
        y: 116
        width: 152
        height: 114

        Caption { x: 10; y: 6; text: "相手を探しています" }
        Spinner { x: 10; y: 28; width: 22; height: 22 }
        Label {
            objectName: "memberText"
            x: 40
            y: 26
            font.weight: Font.Bold
            color: Theme.goldPale
        }

        ButtonRow {
            x: 8
            y: parent.height - height - 8
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            // One size for both captions, at which the longer one fits its half of the row.
            Button {
                objectName: "ruleButton"
                text: "ルール"
                skin: "quiet"
                font.pixelSize: Theme.compactSize
            }
            Button {
                objectName: "leaveButton"
                visible: wait.leaveShown
                text: "離脱"
                skin: "quiet"
                font.pixelSize: Theme.compactSize
            }
        }
    }

    // Before the computer game: what the player is doing while the room fills.
    Item {
        objectName: "onlineMatchingWaitStartEffect"
        anchors.fill: parent
        visible: false

        readonly property real t: startAnimator.progress

        InputShield { anchors.fill: parent }

        // Below the side seats' plates, which show once the game begins.
        Rectangle {
            y: 345
            width: parent.width
            height: 120 * Math.min(1, 6 * parent.t) * Math.min(1, 6 * (1 - parent.t))
            color: Theme.well
            border.color: Theme.goldLine

            Column {
                anchors.centerIn: parent
                spacing: 6
                opacity: Math.min(1, 5 * parent.parent.t) * Math.min(1, 5 * (1 - parent.parent.t))

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "マッチング待ち"
                    color: Theme.gold
                }
                Paragraph {
                    anchors.horizontalCenter: parent.horizontalCenter
                    centered: true
                    text: "相手が揃うまでCPU対戦で\nお待ちください"
                }
            }
        }
    }

    // The end of the wait, which then leads on by itself.
    Item {
        objectName: "onlineMatchingMessage"
        anchors.fill: parent
        visible: false

        InputShield { anchors.fill: parent }
        Dimmer { anchors.fill: parent; opacity: messageAnimator.progress }

        Panel {
            ornate: true
            x: (parent.width - width) / 2
            y: 330
            width: 320
            height: 110
            scale: 0.8 + 0.2 * messageAnimator.progress
            opacity: messageAnimator.progress

            Paragraph {
                objectName: "messageText"
                anchors.centerIn: parent
                width: parent.width - 32
                centered: true
                font.weight: Font.Bold
            }
        }
    }

    Item {
        objectName: "loadingObje"
        anchors.fill: parent
        visible: false

        InputShield { anchors.fill: parent }
        Spinner { anchors.centerIn: parent; width: 48; height: 48 }
    }

    Template { objectName: "ruleViewer"; OnlineRuleManager {} }
}
