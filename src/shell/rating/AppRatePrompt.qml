import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Template { objectName: "starTemplate"; AppRateStar {} }

    DialogFrame {
        objectName: "appRateDialog"
        title: "評価のお願い"
        closable: true
        buttons: Button { objectName: "send"; text: "送信"; shortcut: "Return" }

        Paragraph { centered: true; text: "ポルタリオはいかがですか？\n星を選んで評価をお聞かせください。" }
        Row { objectName: "stars"; Layout.alignment: Qt.AlignHCenter; spacing: Theme.gapSmall }
    }

    DialogFrame {
        objectName: "appRateHelpDialog"
        title: "ありがとうございます"
        buttons: [
            Button { objectName: "close"; text: "閉じる" },
            Button { objectName: "opinionForm"; text: "ご意見を送る"; skin: "primary" }
        ]

        Paragraph {
            centered: true
            text: "より楽しく遊べるよう、\nこれからも改善を続けてまいります。\n\n"
                  + "お困りの点やご要望がございましたら、\nお気軽にお寄せください。"
        }
    }
}
