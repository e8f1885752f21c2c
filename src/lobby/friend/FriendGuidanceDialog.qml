import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../gate"
import "../../economy/stamps"

// A stamp still to win, with what wins it, and the ways on to play for it. In a landscape window
// the stamp stands at the left and the words and the ways on beside it.
Item {
    component WayOn: Button {
        Layout.column: Stage.landscape ? 1 : 0
        Layout.preferredWidth: 260
        Layout.alignment: Qt.AlignHCenter
    }

    anchors.fill: parent

    Template { objectName: "stampTemplate"; StampEffect { anchors.centerIn: parent; width: 120; height: 120 } }
    Template { objectName: "onlineMaintenanceDialog"; OnlineMaintenanceDialog {} }

    DialogFrame {
        id: dialog

        // The stamp's side in a landscape window.
        readonly property real stampWidth: 300

        objectName: "guidanceFrame"
        title: "スタンプを集めよう"
        closable: true
        widePanelWidth: stampWidth + Theme.paneGap + words.Layout.preferredWidth + 2 * padding

        GridLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            columns: Stage.landscape ? 2 : 1
            columnSpacing: Theme.paneGap
            rowSpacing: dialog.spacing

            Paragraph {
                id: words

                Layout.row: 0
                Layout.column: Stage.landscape ? 1 : 0
                centered: true
                text: "まだ持っていないスタンプがあります。\n条件を満たして解放しよう！"
            }

            Well {
                Layout.row: Stage.landscape ? 0 : 1
                Layout.column: 0
                Layout.rowSpan: Stage.landscape ? 4 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: Stage.landscape ? dialog.stampWidth : -1
                implicitHeight: 200

                Item { objectName: "stampScale"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 120; height: 120 }

                Paragraph {
                    objectName: "stampText"
                    y: 136
                    width: parent.width
                    centered: true
                    color: Theme.goldPale
                }
            }

            WayOn { objectName: "onlineHomeButton"; Layout.row: Stage.landscape ? 1 : 2; text: "オンライン対戦で遊ぶ"; skin: "primary" }
            WayOn { objectName: "singleButton"; Layout.row: Stage.landscape ? 2 : 3; text: "シングルプレイで遊ぶ" }
            WayOn { objectName: "stampButton"; Layout.row: Stage.landscape ? 3 : 4; text: "スタンプショップへ" }
        }
    }
}
