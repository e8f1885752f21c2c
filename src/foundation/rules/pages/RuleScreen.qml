import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    PageFrame {
        id: frame

        property bool turnable: true

        objectName: "frame"
        title: "ルール確認・設定"
        spread: true
        spacing: Theme.gapSmall + 2

        // A column in the portrait window. In a landscape one the tiles take the left, and the page,
        // the rules it plays with and the play button stand beside them.
        GridLayout {
            id: layout

            readonly property bool side: frame.spreading
            readonly property real paneWidth: Math.min(400, Math.max(300, Math.round(width * 0.28)))
            readonly property real paneMaximum: side ? paneWidth : Number.POSITIVE_INFINITY

            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: side ? 2 : 1
            rowSpacing: frame.spacing
            columnSpacing: Theme.paneGap

            ColumnLayout {
                Layout.row: 0
                Layout.column: layout.side ? 1 : 0
                Layout.fillWidth: true
                Layout.maximumWidth: layout.paneMaximum
                spacing: frame.spacing

                Pager { turnable: frame.turnable }

                PageDots { objectName: "dots"; visible: frame.turnable }
            }

            Item {
                objectName: "strip"
                Layout.row: layout.side ? 0 : 1
                Layout.column: 0
                Layout.rowSpan: layout.side ? 2 : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The page that slides out leaves by the side of the tiles, not over the pane.
                clip: layout.side
            }

            // The rules that the page plays with, each with its option.
            Well {
                id: inForce

                property var names: []
                property var options: []

                objectName: "inForce"
                Layout.row: 1
                Layout.column: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: layout.paneMaximum
                visible: layout.side

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.gapSmall

                    Heading { text: "ルールの内容" }

                    ScrollView {
                        objectName: "inForceScroll"
                        spacing: 4

                        Repeater {
                            model: inForce.visible ? inForce.names : []

                            RowLayout {
                                required property int index
                                required property string modelData

                                Layout.fillWidth: true
                                spacing: Theme.gapSmall

                                Paragraph { text: modelData; font.pixelSize: Theme.compactSize }
                                Label {
                                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                                    text: inForce.options[index] ?? ""
                                    color: Theme.goldPale
                                    font.pixelSize: Theme.compactSize
                                    font.weight: Font.Bold
                                }
                            }
                        }
                    }
                }
            }

            Button {
                objectName: "play"
                Layout.row: 2
                Layout.column: layout.side ? 1 : 0
                Layout.topMargin: Theme.gapSmall
                implicitWidth: 260
                text: "ゲームスタート"
                glyph: "icons/play"
                skin: "primary"
            }
        }
    }

    Item { objectName: "editorPlace" }

    Template {
        objectName: "page"

        // Six rows of three tiles in the portrait window. In a landscape one all of them in three
        // rows of six where their names fit so, else in six rows of three as in the portrait one,
        // no taller than a little over their width, in the middle of the room.
        Grid {
            // How many pages' widths it lies to the right of the centre.
            property real slide: 0
            readonly property bool sixARow: Stage.landscape && (width - 5 * spacing) / 6 >= 88
            readonly property int lines: sixARow ? 3 : 6
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
            readonly property real cellHeight: Stage.landscape
                                               ? Math.min(Math.round(cellWidth * 1.15),
                                                          (height - (lines - 1) * spacing) / lines)
                                               : (height - 5 * spacing) / 6

            x: slide * (Stage.landscape ? width + Theme.paneGap : Theme.canvasWidth)
            width: parent.width
            height: parent.height
            topPadding: Stage.landscape
                        ? Math.floor((height - lines * cellHeight - (lines - 1) * spacing) / 2) : 0
            columns: sixARow ? 6 : 3
            spacing: Theme.gapSmall + 2
        }
    }

    Template { objectName: "tile"; RuleContentNode {} }

    Template {
        objectName: "resetDialog"

        QuestionFrame { title: "ルールの初期化"; yesText: "初期化する"; noText: "キャンセル"; yesSkin: "danger" }
    }

    Template {
        objectName: "restartDialog"

        QuestionFrame {
            title: "確認"
            message: "新しくゲームを始めると、エンドレスの\n階級は引き継がれません。\nよろしいですか？"
            yesText: "始める"
            noText: "キャンセル"
        }
    }
}
