import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The controls that take a choice or a text, and the small signs.
ScreenFrame {
    TitleBar {
        title: "入力と表示"

        IconButton { text: "ヘルプ"; glyph: "icons/help" }
    }

    ColumnLayout {
        x: Theme.margin
        y: 132
        width: parent.width - 2 * x
        spacing: 10

        Tabs { objectName: "tabs"; model: ["シングル", "オンライン", "フレンド"] }
        RowLayout {
            spacing: Theme.gap

            Toggle { objectName: "toggle"; text: "自動パス" }
            Toggle { checked: true }
            Toggle { enabled: false }
            Toggle { checked: true; enabled: false }
        }
        ButtonRow {
            Dropdown { objectName: "dropdown"; model: ["２人", "３人", "４人"]; currentIndex: 2 }
            Dropdown { model: ["ＯＮ"]; skin: "bt_1_1" }
            Dropdown { model: ["ＯＦＦ"]; skin: "bt_1_2" }
        }
        RowLayout {
            TextField { objectName: "field"; placeholderText: "名前を入力"; maximumLength: 8 }
            TextField { text: "ポルタリオ" }
        }
        TextArea { objectName: "area"; placeholderText: "内容をご記入ください"; maximumLength: 12; implicitHeight: 60 }
        ListRow { glyph: "icons/music"; text: "音楽"; Toggle { checked: true } }
        ListButton { glyph: "icons/cards"; text: "カードデザイン"; detail: "表と裏の絵柄を選べます"; Badge { text: "NEW" } }
        ListButton { glyph: "icons/lock"; text: "使えない項目"; enabled: false }
        Heading { text: "見出し" }
        Paragraph { text: "本文は幅に合わせて折り返します。手札を最初になくした人が大富豪です。" }
        Divider {}
        RowLayout {
            spacing: Theme.gap

            Caption { text: "補足" }
            ProgressBar { fill: 0.6 }
            PageDots { count: 6; currentIndex: 1 }
            Spinner {}
        }
    }
}
