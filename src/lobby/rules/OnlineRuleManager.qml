import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The rules of a room, and the explanation of one of them over it.
Item {
    anchors.fill: parent

    DialogFrame {
        objectName: "dialog"
        widePanelWidth: Math.min(Stage.canvasWidth - 2 * Theme.spreadMargin, 1040)
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Template { objectName: "node"; OnlineRuleNode {} }

        // A column in the portrait window. In a landscape one the explanation of the rule chosen
        // last stands beside the rows, in place of a dialog over them.
        GridLayout {
            id: layout

            readonly property bool side: Stage.landscape

            Layout.fillWidth: true
            columns: side ? 2 : 1
            rowSpacing: Theme.gap
            columnSpacing: Theme.paneGap

            ScrollView {
                objectName: "scroll"
                Layout.row: 0
                Layout.column: 0
                Layout.preferredHeight: 430
                spacing: 4
            }

            Well {
                objectName: "aside"
                Layout.row: 0
                Layout.column: 1
                Layout.fillHeight: true
                Layout.preferredWidth: Math.min(Theme.readingWidth, Math.round(layout.width * 0.5))
                visible: layout.side

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.gap

                    Heading { objectName: "asideTitle"; Layout.fillWidth: true; wrapMode: Text.Wrap }

                    ScrollView {
                        objectName: "asideScroll"

                        Paragraph { objectName: "asideText" }
                    }
                }
            }

            Paragraph {
                objectName: "footer"
                Layout.row: 1
                Layout.column: 0
                Layout.columnSpan: layout.columns
                centered: true
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
            }
        }
    }

    DialogFrame {
        objectName: "helpDialog"
        widePanelWidth: Theme.widePanelWidth
        buttons: Button { objectName: "helpClose"; text: "閉じる"; shortcut: "Return" }

        ScrollView {
            objectName: "helpScroll"

            Paragraph { objectName: "helpInfo" }
        }
    }
}
