import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One dialog of each kind, over a screen with a button that they must keep from being pressed.
ScreenFrame {
    Button { objectName: "beneath"; x: 20; y: 730; text: "下のボタン" }

    DialogFrame {
        objectName: "short"
        title: "ゲームの再開"
        closable: true
        buttons: [
            Button { text: "いいえ" },
            Button { objectName: "yes"; text: "はい"; skin: "primary" }
        ]

        Paragraph { centered: true; text: "中断したゲームがあります。\n続きから再開しますか？" }
    }

    DialogFrame {
        objectName: "long"
        title: "設定"
        closable: true
        buttons: Button { text: "決定"; skin: "primary" }

        Tabs { model: ["ゲーム", "アカウント"] }
        ScrollView {
            objectName: "scroll"

            Repeater {
                model: 14

                ListRow {
                    required property int index

                    glyph: "icons/cards"
                    text: "項目" + (index + 1)

                    Dropdown { model: ["ＯＦＦ", "ＯＮ"]; currentIndex: index % 2; skin: currentIndex ? "bt_1_1" : "bt_1_2"; implicitWidth: 120 }
                }
            }
        }
    }

    DialogFrame {
        objectName: "notice"
        modal: false
        centerY: 300
        panelWidth: 340

        Paragraph { centered: true; text: "カードの交換を待っています" }
        Spinner {}
    }

    PageFrame {
        objectName: "page"
        title: "遊び方"
        buttons: Button { text: "チュートリアル"; skin: "primary" }

        ScrollView {
            Heading { text: "基本" }
            ListButton { glyph: "icons/book"; text: "ゲームの流れ" }
            ListButton { glyph: "icons/crown"; text: "階級とカード交換" }
        }
    }
}
