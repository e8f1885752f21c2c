import QtQuick
import Diraraz.Kit

// Controls that the keys may and may not reach, and two dialogs to lay over them.
ScreenFrame {
    ButtonRow {
        x: 20
        y: 160
        width: 410

        Button { objectName: "first"; text: "一番目" }
        Button { objectName: "off"; text: "押せない"; shortcut: "D"; enabled: false }
        Button { objectName: "second"; text: "二番目"; shortcut: "P" }
    }

    Button { objectName: "main"; x: 150; y: 260; text: "決定"; skin: "primary" }
    Button { objectName: "hidden"; x: 150; y: 340; text: "隠れた"; shortcut: "H"; visible: false }
    Toggle { objectName: "toggle"; x: 20; y: 420; text: "自動パス" }

    DialogFrame {
        objectName: "lower"
        title: "下のダイアログ"
        buttons: [
            Button { objectName: "lowerNo"; text: "いいえ" },
            Button { objectName: "lowerYes"; text: "はい"; skin: "primary" }
        ]

        Paragraph { centered: true; text: "画面の上に開いています。" }
    }

    DialogFrame {
        objectName: "upper"
        title: "上のダイアログ"
        centerY: 560
        buttons: Button { objectName: "upperOk"; text: "ＯＫ"; skin: "primary" }

        Paragraph { centered: true; text: "もう一つのダイアログの上です。" }
    }
}
