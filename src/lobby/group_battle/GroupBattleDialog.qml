import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../records/ranking"

// The score event: the group's ranking, the player's best scores, and what opens over them. In a
// landscape window the ranking and the scores stand side by side on a wide panel.
Item {
    // The portrait column, in the middle of a wider parent as its dialogs would stand.
    x: parent && parent.width > width ? (parent.width - width) / 2 : 0
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        id: frame

        // The parts side by side, while both show.
        readonly property bool sideBySide: Stage.landscape && rankingPart.visible
        readonly property real partWidth: (parts.width - parts.columnSpacing) / 2

        objectName: "groupBattleDialog"
        title: "スコアイベント"
        closable: true
        closeIsMain: true
        widePanelWidth: sideBySide ? Math.min(roomWidth, 1000) : Theme.widePanelWidth - 2 * Theme.margin
        buttons: [
            Button { objectName: "help"; text: "ヘルプ"; glyph: "icons/help" },
            Button { objectName: "reward"; text: "報酬"; glyph: "icons/trophy" }
        ]

        GridLayout {
            id: parts

            Layout.fillWidth: true
            columns: frame.sideBySide ? 2 : 1
            columnSpacing: Theme.paneGap
            rowSpacing: Theme.gap

            ColumnLayout {
                id: rankingPart

                objectName: "groupBattleRankingLayout"
                Layout.fillWidth: true
                Layout.preferredWidth: frame.sideBySide ? frame.partWidth : -1
                Layout.alignment: frame.sideBySide ? Qt.AlignTop : 0
                spacing: Theme.gapSmall

                Heading { text: "グループランキング" }

                Well {
                    Layout.fillWidth: true
                    // The list's viewport is what the scroll to the player's row reckons with.
                    implicitHeight: 250 + 2 * border.width

                    RecyclingList {
                        id: ranking

                        property real rowHeight: 50

                        objectName: "rankingScroll"
                        anchors.fill: parent
                        anchors.margins: parent.border.width

                        GroupBattleRankingNode { height: ranking.rowHeight }
                    }

                    Item {
                        objectName: "noDataObje"
                        anchors.fill: parent
                        visible: false

                        Paragraph {
                            objectName: "noDataText"
                            anchors.centerIn: parent
                            width: parent.width - 2 * Theme.gap
                            centered: true
                            color: Theme.textMuted
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "groupBattleScoreLayout"
                Layout.fillWidth: true
                Layout.preferredWidth: frame.sideBySide ? frame.partWidth : -1
                Layout.alignment: frame.sideBySide ? Qt.AlignTop : 0
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.fillWidth: true

                    Heading { text: "ベストスコア"; Layout.fillWidth: true }
                    Caption { objectName: "limitNumText"; color: Theme.textMuted }
                }

                GridLayout {
                    objectName: "content"
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gapSmall
                    rowSpacing: Theme.gapSmall
                }

                Template { objectName: "scoreNode"; GroupBattleScoreNode {} }
            }
        }
    }

    DialogFrame {
        objectName: "helpDialog"
        title: "スコアイベントとは"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { objectName: "helpDialogText" }
    }

    RankingRewardViewDialog { objectName: "rankingRewardViewDialog" }
    RankingRewardDialog { objectName: "rewardDialog" }
}
