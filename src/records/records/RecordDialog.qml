import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The player's records on three tabs, and the message of a failed fetch of the online record.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        // The cloud-save texts of the records, the settings and the rules that 記録差替 puts in
        // place of the stored ones, so that a player's data can be replayed on a developer build.
        property string debug_recordString
        property string debug_setteiString
        property string debug_ruleString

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

        GridLayout {
            objectName: "debugButtons"
            Layout.fillWidth: true
            visible: false
            columns: 2
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            component DebugButton: Button {
                Layout.fillWidth: true
                font.pixelSize: Theme.captionSize
            }

            DebugButton { objectName: "debugTestValue"; text: "乱数記録" }
            DebugButton { objectName: "debugFriendRecord"; text: "フレンド追加" }
            DebugButton { objectName: "debugLoadTest"; text: "移行テスト" }
            DebugButton { objectName: "debugRecord"; text: "記録差替" }
        }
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
