import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../records/name"
import "../../records/ranking"

// The home of the score attack: the event's period and fixed rules, the way to play and the
// ranking. In a landscape window the event's plate stands beside the rules and the buttons.
ScreenFrame {
    id: scene

    readonly property bool spreading: spread && Stage.landscape
    readonly property real eventWidth: Math.round((width - 2 * Theme.spreadMargin - Theme.paneGap) * 0.45)
    readonly property real plateTop: 140
    readonly property real plateBottom: height - Theme.margin
    // The rules' column beside the event's plate: its own plate, and the room inside it.
    readonly property real rulesX: Theme.spreadMargin + eventWidth + Theme.paneGap
    readonly property real rulesWidth: width - Theme.spreadMargin - rulesX

    spread: true

    TitleBar { width: parent.width; title: "スコアアタック" }

    Panel {
        x: scene.rulesX
        y: scene.plateTop
        width: scene.rulesWidth
        height: scene.plateBottom - y
        visible: scene.spreading
    }

    GridLayout {
        x: scene.spreading ? Theme.spreadMargin : Theme.margin
        y: scene.plateTop
        width: scene.spreading ? scene.width - 2 * Theme.spreadMargin : scene.width - 2 * Theme.margin
        flow: GridLayout.TopToBottom
        rows: 4
        columnSpacing: Theme.paneGap
        rowSpacing: Theme.gap

        Panel {
            id: eventPlate

            Layout.fillWidth: !scene.spreading
            Layout.preferredWidth: scene.spreading ? scene.eventWidth : -1
            Layout.rowSpan: scene.spreading ? 4 : 1
            implicitHeight: scene.spreading ? scene.plateBottom - scene.plateTop : 170

            Picture {
                id: trophy

                x: scene.spreading ? (parent.width - width) / 2 : Theme.margin
                y: scene.spreading ? Math.round((parent.height - height - period.height) / 2) - Theme.margin
                                   : (parent.height - height) / 2
                width: scene.spreading ? 320 : 160
                height: scene.spreading ? 240 : 120
                name: "modes/score_attack"
            }

            ColumnLayout {
                id: period

                x: scene.spreading ? Theme.margin * 2 : 190
                y: scene.spreading ? trophy.y + trophy.height + Theme.margin : (parent.height - height) / 2
                width: parent.width - x - (scene.spreading ? Theme.margin * 2 : Theme.margin)
                spacing: Theme.gapSmall

                Heading { Layout.alignment: scene.spreading ? Qt.AlignHCenter : 0; text: "開催期間" }
                Paragraph {
                    objectName: "periodText"
                    Layout.fillWidth: true
                    centered: scene.spreading
                    color: Theme.goldPale
                    font.pixelSize: scene.spreading ? Theme.titleSize : Theme.bodySize
                }
                Caption {
                    Layout.fillWidth: true
                    horizontalAlignment: scene.spreading ? Text.AlignHCenter : Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: "最高ＰＴで順位を競います"
                    font.pixelSize: scene.spreading ? Theme.bodySize : Theme.captionSize
                }
            }
        }

        Heading {
            Layout.leftMargin: scene.spreading ? Theme.margin : 0
            Layout.topMargin: scene.spreading ? Theme.margin : 0
            text: "今回の固定ルール"
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: scene.spreading ? Theme.margin : 0
            Layout.rightMargin: scene.spreading ? Theme.margin : 0
            spacing: Theme.gapSmall

            Repeater {
                model: 5

                ListRow {
                    required property int index

                    objectName: "ruleInfo" + index
                    implicitHeight: scene.spreading ? Theme.rowHeight : 44
                    glyph: "icons/lock"
                    visible: false
                }
            }
        }

        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: scene.spreading ? Theme.margin : 0
            Layout.rightMargin: scene.spreading ? Theme.margin : 0
            wrapMode: Text.Wrap
            text: "固定ルール以外は自由に設定できます"
        }

        // Beside the event's tall plate, the rules keep to the top of their column.
        Item { Layout.fillHeight: true; visible: scene.spreading }
    }

    ButtonRow {
        x: scene.spreading ? scene.rulesX + Theme.margin : Theme.margin
        y: scene.height - height - 2 * Theme.margin
        width: scene.spreading ? scene.rulesWidth - 2 * Theme.margin : scene.width - 2 * Theme.margin

        Button { objectName: "ranking"; text: "ランキング"; glyph: "icons/crown" }
        Button { objectName: "play"; text: "プレイ"; skin: "primary" }
    }

    // The places of the rules and the resume question, which the home loads when they are first
    // needed: where the portrait column's corner would be, in the middle of the spread frame.
    component Place: Item { x: (scene.width - Theme.canvasWidth) / 2 }

    Place { objectName: "rules" }
    Place { objectName: "resumeQuestion" }

    LimitRankingDialog { objectName: "rankingDialog" }
    LimitUserRuleDialog { objectName: "userRuleDialog" }
    RankingRewardViewDialog { objectName: "rewardViewDialog" }
    RankingRewardDialog { objectName: "rewardDialog" }

    DialogFrame {
        objectName: "limitHelpDialog"
        title: "スコアアタックとは"
        closable: true
        buttons: Button { objectName: "ok"; text: "OK"; skin: "primary" }

        Paragraph {
            Layout.fillWidth: true
            text: "開催期間ごとに決められたルールで\nＣＰＵと対戦し、最終ＰＴの最高記録を\n全国のプレイヤーと競うモードです。"
        }
        Paragraph {
            Layout.fillWidth: true
            text: "・鍵のついたルールはイベント中は変えられません。ほかのルールは自由に設定できます。\n・何度でも挑戦でき、いちばん良い記録がランキングに載ります。\n・上位に入ると、期間の終わりに報酬がもらえます。\n・途中でやめたゲームは、同じ期間のうちなら続きから再開できます。"
        }
    }

    NameChengeDialog { objectName: "nameDialog" }
}
