import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The lessons, and the question that comes before one starts.
Item {
    PageFrame {
        objectName: "list"
        title: "チュートリアル"

        Paragraph { centered: true; text: "実際にカードを出しながら、遊び方を覚えましょう。" }
        ScrollView { objectName: "rows"; spacing: Theme.gapSmall + 2 }
        Spacer {}
    }

    Template { objectName: "row"; TutorialListNode {} }

    QuestionFrame {
        objectName: "checkDialog"
        title: "チュートリアル"
        message: "このレッスンを始めますか？"
        noText: "キャンセル"
        yesText: "はじめる"

        TutorialListNode { objectName: "checkNode"; enabled: false; chevron: "" }
    }
}
