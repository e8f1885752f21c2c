import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../records/name"
import "../../records/ranking"

// The home of the score attack: the event's period and fixed rules, the way to play and the
// ranking.
ScreenFrame {
    id: scene

    TitleBar { title: "スコアアタック" }

    ColumnLayout {
        x: Theme.margin
        y: 140
        width: scene.width - 2 * Theme.margin
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            implicitHeight: 170

            Picture {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                height: 120
                name: "modes/score_attack"
            }

            ColumnLayout {
                x: 190
                width: parent.width - x - Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapSmall

                Heading { text: "開催期間" }
                Paragraph { objectName: "periodText"; Layout.fillWidth: true; color: Theme.goldPale }
                Caption { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "最高ＰＴで順位を競います" }
            }
        }

        Heading { text: "今回の固定ルール" }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Repeater {
                model: 5

                ListRow {
                    required property int index

                    objectName: "ruleInfo" + index
                    implicitHeight: 44
                    glyph: "icons/lock"
                    visible: false
                }
            }
        }

        Caption {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "固定ルール以外は自由に設定できます"
        }
    }

    ButtonRow {
        x: Theme.margin
        y: scene.height - height - 2 * Theme.margin
        width: scene.width - 2 * Theme.margin

        Button { objectName: "ranking"; text: "ランキング"; glyph: "icons/crown" }
        Button { objectName: "play"; text: "プレイ"; skin: "primary" }
    }

    Item { objectName: "rules" }
    Item { objectName: "resumeQuestion" }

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
