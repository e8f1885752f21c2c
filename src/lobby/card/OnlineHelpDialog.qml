import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The help of the ranked room, one page a topic.
PageFrame {
    id: help

    component Topic: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
    }

    title: "ランクマッチのヘルプ"
    spacing: Theme.gap

    Tabs { objectName: "tabs"; model: ["マッチング", "コイン", "ランク", "ステージ"] }

    ScrollView {
        objectName: "scroll"
        Layout.fillHeight: true

        Topic {
            objectName: "page0"

            Heading { text: "マッチングのしくみ" }
            Paragraph { text: "「参加」を押すと、同じステージのルームで対戦相手を探します。４人が揃うと対戦が始まります。" }
            Paragraph { text: "しばらく待っても揃わないときは、空いた席をＣＰＵが埋めて始めます。待っている間は「待つ間にＣＰＵと対戦」で、ひとりで遊びながら相手を待てます。" }
            Paragraph { text: "マッチングは「キャンセル」でいつでもやめられます。対戦が始まったあとで抜けると、ＣＰＵが代わりに打ちます。" }
        }

        Topic {
            objectName: "page1"

            Heading { text: "参加費とコイン" }
            Paragraph { text: "ランクマッチに参加するには、ルームごとの参加費をコインで支払います。コインは対戦の順位に応じてもらえるほか、ログインボーナスや動画でも増やせます。" }
            Heading { text: "フリーコイン" }
            Paragraph { text: "フリーコインを１枚使うと、コインを使わずに１回参加できます。フリーコインは毎日00:00に決まった枚数が配られ、持っている間は参加費の代わりに使われます。" }
            Paragraph { text: "イベント期間中は、決められた回数を遊ぶとフリーコインがもらえることがあります。" }
        }

        Topic {
            objectName: "page2"

            Heading { text: "ランク" }
            Paragraph { text: "対戦の順位でランクポイントが増えたり減ったりします。ポイントが貯まるとランクアップし、下がりすぎるとランクダウンします。" }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Caption { Layout.preferredWidth: 56; text: "ランク"; color: Theme.textMuted }
                Caption { Layout.fillWidth: true; text: "必要pt"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
                Caption { Layout.preferredWidth: 52; text: "1位"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
                Caption { Layout.preferredWidth: 52; text: "2位"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
                Caption { Layout.preferredWidth: 52; text: "3位"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
                Caption { Layout.preferredWidth: 52; text: "4位"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
            }

            Item {
                objectName: "gradeHelp"
                Layout.fillWidth: true
                implicitHeight: rows.implicitHeight

                ColumnLayout { id: rows; objectName: "content"; width: parent.width; spacing: 2 }
                Template { objectName: "node"; GradeHelpRow {} }
            }
        }

        Topic {
            objectName: "page3"

            Heading { text: "ステージ" }
            Paragraph { text: "ランクマッチは月を３つのステージに分けて開かれ、ステージごとにルールが変わります。" }
            Paragraph { text: "・上旬（10日まで）：基本のルール\n・中旬（20日まで）：都落ちが加わります\n・下旬（月末まで）：大貧民からスタートし、カード交換で貧民も選べます" }
            Paragraph { text: "ルームの「詳しく」で、そのステージのすべてのルールを確かめられます。" }
        }
    }
}
