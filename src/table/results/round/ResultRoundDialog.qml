import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import ".."

Item {
    component WayOn: Button { Layout.preferredWidth: 240; visible: false; skin: "primary" }

    Template { objectName: "rowTemplate"; ResultRoundNode {} }

    ResultFrame {
        id: frame

        title: "結果"

        ResultRows {}
        Paragraph { objectName: "restRoundText"; visible: false; centered: true }

        ResultControls {
            shown: frame.controlsShown

            WayOn { objectName: "nextRoundButton"; text: "次のラウンドへ" }
            WayOn { objectName: "finalResultButton"; text: "最終結果へ" }
            WayOn { objectName: "bonusButton"; text: "ボーナス発表へ" }
            WayOn { objectName: "onlineMatchingLeaveButton"; text: "マッチングをやめる"; skin: "quiet" }

            RowLayout {
                objectName: "nextRoundWait"
                Layout.alignment: Qt.AlignHCenter
                visible: false
                spacing: Theme.gap

                Spinner { implicitWidth: Theme.glyphSize; implicitHeight: Theme.glyphSize }
                Label { objectName: "nextRoundWaitText"; text: "次のラウンドを待っています" }
            }

            // Keeps the column as wide as the dialog.
            Item { Layout.fillWidth: true }
        }
    }
}
