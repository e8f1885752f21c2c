import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

Item {
    PageFrame {
        id: editor

        property string pageTitle: ""
        property bool editable: true

        objectName: "editor"
        spread: true
        trailing: Button {
            objectName: "openRuleHelp"
            implicitHeight: Theme.touchSize + 2
            horizontalPadding: Theme.gap
            text: "図解"
            glyph: "icons/book"
            glyphSize: 20
        }

        // A column in the portrait window. In a landscape one the explanation of the rule chosen
        // last stands beside the list, in place of a dialog over it.
        GridLayout {
            id: layout

            readonly property bool side: editor.spreading

            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: side ? 2 : 1
            rowSpacing: editor.spacing
            columnSpacing: Theme.paneGap

            Label {
                Layout.row: 0
                Layout.column: 0
                Layout.alignment: Qt.AlignCenter
                text: editor.pageTitle + (editor.editable ? "" : "（変更できません）")
                color: Theme.textMuted
            }

            ScrollView {
                objectName: "scroll"
                Layout.row: 1
                Layout.column: 0
                spacing: Theme.gapSmall
            }

            Pager { Layout.row: 2; Layout.column: 0 }

            Well {
                objectName: "aside"
                Layout.row: 0
                Layout.column: 1
                Layout.rowSpan: 3
                Layout.fillHeight: true
                Layout.preferredWidth: Math.min(Theme.readingWidth,
                                                Math.round((layout.width - Theme.paneGap) * 0.45))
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
        }
    }

    DialogFrame {
        objectName: "explanation"
        buttons: Button { objectName: "close"; text: "閉じる"; shortcut: "Return" }

        ScrollView {
            objectName: "helpScroll"

            Paragraph { objectName: "helpText" }
        }
    }

    Item { objectName: "ruleHelp" }

    Template { objectName: "row"; RuleSettingContentNode {} }
}
