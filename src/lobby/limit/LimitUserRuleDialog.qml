import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The rules that a ranked player played with.
DialogFrame {
    closable: true
    widePanelWidth: Theme.widePanelWidth
    buttons: Button { objectName: "ok"; text: "閉じる"; skin: "primary" }

    Caption { Layout.alignment: Qt.AlignHCenter; text: "このプレイヤーのルール" }

    ScrollView {
        objectName: "ruleScroll"
        Layout.preferredHeight: 420
        spacing: 2

        Template {
            objectName: "ruleRow"

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 40
                radius: Theme.radius
                color: Theme.row

                FitLabel {
                    objectName: "ruleName"
                    x: Theme.gap
                    width: parent.width * 0.6 - x
                    anchors.verticalCenter: parent.verticalCenter
                }
                FitLabel {
                    objectName: "ruleInfo"
                    x: parent.width * 0.6
                    width: parent.width - x - Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: Theme.goldPale
                    font.weight: Font.Bold
                }
            }
        }
    }
}
