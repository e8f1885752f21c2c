import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The player's records on three tabs, and the message of a failed fetch of the online record.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        objectName: "recordDialog"
        title: "記録"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Template { objectName: "recordNode"; RecordNode {} }
        Template { objectName: "friendRecordNode"; FriendRecordNode {} }

        Item {
            Layout.fillWidth: true
            implicitHeight: tabs.implicitHeight

            Tabs {
                id: tabs

                objectName: "tabs"
                width: parent.width
                model: ["シングル", "オンライン", "フレンド"]
            }

            Badge {
                objectName: "friendTabFlagIcon"
                x: tabs.width - width - Theme.gapSmall
                y: -height / 3
                text: "NEW"
                visible: false
            }
        }

        ScrollView { objectName: "scroll"; Layout.preferredHeight: 470; spacing: 4 }

        // The place of the developers' aids, which only a build with their tools fills.
        Slot { objectName: "debugPlace"; Layout.fillWidth: true }
    }

    DialogFrame {
        objectName: "errorDialog"
        title: "通信エラー"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph {
            centered: true
            text: "オンラインの記録を取得できませんでした。\n前回取得した記録を表示します。"
        }
    }
}
