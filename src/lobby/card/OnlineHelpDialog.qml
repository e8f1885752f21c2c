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

    // A stage of the month under its picture.
    component Stage: Item {
        id: stage

        required property string picture
        required property string name
        required property string about

        Layout.fillWidth: true
        // As tall as the picture is at this width.
        implicitHeight: Math.round(width * 92 / 400)

        Picture { anchors.fill: parent; name: stage.picture }

        Column {
            x: Math.round(parent.width * 0.23)
            width: parent.width - x - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Heading { text: stage.name; style: Text.Outline; styleColor: Theme.ink }
            Label {
                width: parent.width
                text: stage.about
                wrapMode: Text.Wrap
                font.pixelSize: Theme.compactSize
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }

    title: "ランクマッチのヘルプ"
    spacing: Theme.gap
    spread: true

    // In a landscape window the topics stand as an index beside the page, which keeps to the
    // reading width; the two together in the middle of the canvas.
    GridLayout {
        id: parts

        readonly property real indexWidth: 240
        // Reckoned from the page's own width, which the grid does not change.
        readonly property real room: help.width - 2 * Theme.spreadMargin
        readonly property real pageWidth: Math.min(Theme.readingWidth, room - indexWidth - columnSpacing)

        Layout.fillWidth: true
        Layout.fillHeight: true
        columns: help.spreading ? 2 : 1
        columnSpacing: Theme.paneGap
        rowSpacing: Theme.gap

        Tabs {
            objectName: "tabs"
            Layout.fillWidth: !help.spreading
            Layout.preferredWidth: help.spreading ? parts.indexWidth : -1
            Layout.leftMargin: help.spreading
                               ? Math.max(0, (parts.room - parts.indexWidth - parts.columnSpacing - parts.pageWidth) / 2)
                               : 0
            Layout.alignment: help.spreading ? Qt.AlignTop : 0
            vertical: help.spreading
            model: ["マッチング", "コイン", "ランク", "ステージ"]
        }

        ScrollView {
            objectName: "scroll"
            Layout.fillHeight: true
            Layout.fillWidth: !help.spreading
            Layout.preferredWidth: help.spreading ? parts.pageWidth : -1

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
                Stage { picture: "online/header_0"; name: "上旬（10日まで）"; about: "基本のルール" }
                Stage { picture: "online/header_1"; name: "中旬（20日まで）"; about: "都落ちが加わります" }
                Stage { picture: "online/header_2"; name: "下旬（月末まで）"; about: "大貧民からスタートし、カード交換で貧民も選べます" }
                Paragraph { text: "ルームの「詳しく」で、そのステージのすべてのルールを確かめられます。" }
            }
        }
    }
}
