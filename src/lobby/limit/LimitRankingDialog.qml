import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The ranking of the score attack: the event before, or the running one.
PageFrame {
    id: page

    // The pane of the tabs on a landscape page, as wide as its note reads on one line, and the
    // list beside it.
    readonly property real paneWidth: Math.max(300, note.implicitWidth)
    readonly property int listWidth: 720

    title: "ランキング"
    wide: true
    spread: true
    buttons: Button { objectName: "rewardButton"; text: "報酬一覧"; glyph: "icons/trophy" }

    // On a landscape page the tabs and the note stand in a pane beside the list.
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: page.spreading ? page.paneWidth + Theme.paneGap + page.listWidth
                                            : Infinity
        Layout.alignment: page.spreading ? Qt.AlignHCenter : 0
        columns: page.spreading ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.paneGap

        ColumnLayout {
            // The ring walks through the pane before the list.
            property bool keyPane: page.spreading

            Layout.fillWidth: !page.spreading
            Layout.preferredWidth: page.spreading ? page.paneWidth : -1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            GridLayout {
                objectName: "tabBar"
                Layout.fillWidth: true
                columns: page.spreading ? 1 : 2
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall

                Button { objectName: "tab0"; Layout.fillWidth: true; text: "前回"; keepsSkin: true }
                Button { objectName: "tab1"; Layout.fillWidth: true; text: "開催中"; keepsSkin: true }
            }

            Caption {
                id: note

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "プレイヤーをタップすると、そのルールを見られます"
            }
        }

        Well {
            objectName: "content"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Template {
                objectName: "rankingScroll"

                RecyclingList {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall

                    LimitRankingRow {}
                }
            }

            Paragraph {
                objectName: "nonRankingData"
                anchors.centerIn: parent
                centered: true
                visible: false
                text: "ランキングに載っている\nプレイヤーはまだいません。"
            }
        }
    }
}
