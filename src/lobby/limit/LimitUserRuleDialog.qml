import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The rules that a ranked player played with.
DialogFrame {
    closable: true
    widePanelWidth: Math.min(Stage.canvasWidth - 2 * Theme.spreadMargin, 1040)
    buttons: Button { objectName: "ok"; text: "閉じる"; skin: "primary" }

    Caption { Layout.alignment: Qt.AlignHCenter; text: "このプレイヤーのルール" }

    ScrollView {
        objectName: "ruleScroll"
        Layout.preferredHeight: Stage.landscape ? Math.min(implicitHeight, 420) : 420

        // One column in a portrait window; in a landscape one two, each read from the top down,
        // so that a whole rule set shows at once.
        GridLayout {
            objectName: "ruleRows"

            // How many rows are shown.
            property int count: 0

            Layout.fillWidth: true
            flow: GridLayout.TopToBottom
            rows: Stage.landscape ? Math.max(1, Math.ceil(count / 2)) : -1
            rowSpacing: 2
            columnSpacing: Theme.gap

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
}
