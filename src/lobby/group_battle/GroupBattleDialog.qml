import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../records/ranking"

// The score event: the group's ranking, the player's best scores, and what opens over them.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        objectName: "groupBattleDialog"
        title: "スコアイベント"
        closable: true
        closeIsMain: true
        widePanelWidth: Theme.widePanelWidth - 2 * Theme.margin
        buttons: [
            Button { objectName: "help"; text: "ヘルプ"; glyph: "icons/help" },
            Button { objectName: "reward"; text: "報酬"; glyph: "icons/trophy" }
        ]

        ColumnLayout {
            objectName: "groupBattleRankingLayout"
            Layout.fillWidth: true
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

    DialogFrame {
        objectName: "helpDialog"
        title: "スコアイベントとは"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { objectName: "helpDialogText" }
    }

    RankingRewardViewDialog { objectName: "rankingRewardViewDialog" }
    RankingRewardDialog { objectName: "rewardDialog" }
}
