import QtQuick
import Diraraz.Kit

DialogFrame {
    title: "アップデートのお知らせ"
    buttons: [
        Button { objectName: "later"; text: "あとで" },
        Button { objectName: "store"; text: "ストアへ"; skin: "primary" }
    ]

    Paragraph { centered: true; color: Theme.gold; text: "新しいバージョンが公開されています。" }

    ScrollView {
        Paragraph { objectName: "message"; centered: true }
    }

    Paragraph {
        objectName: "forceNote"
        centered: true
        color: Theme.warning
        text: "続けて遊ぶには更新が必要です。"
    }
}
