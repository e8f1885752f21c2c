import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The lessons, and the question that comes before one starts.
Item {
    PageFrame {
        id: list

        objectName: "list"
        title: "チュートリアル"
        spread: true

        Paragraph { centered: true; text: "実際にカードを出しながら、遊び方を覚えましょう。" }

        ScrollView {
            // In a landscape window the lessons stand two to a row, in the order of their numbers.
            GridLayout {
                objectName: "lessons"
                Layout.fillWidth: true
                Layout.maximumWidth: list.spreading ? 2 * Theme.readingWidth + Theme.paneGap
                                                    : Number.POSITIVE_INFINITY
                Layout.alignment: Qt.AlignHCenter
                columns: list.spreading ? 2 : 1
                columnSpacing: Theme.paneGap
                rowSpacing: Theme.gapSmall + 2
            }
        }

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
