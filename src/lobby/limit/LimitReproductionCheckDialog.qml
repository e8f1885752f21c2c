import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

QuestionFrame {
    title: "中断したスコアアタック"
    closable: true
    message: "途中のスコアアタックがあります。\n続きから再開しますか？"
    noText: "最初から"
    yesText: "再開する"

    Caption { Layout.alignment: Qt.AlignHCenter; text: "最初からにすると、途中のゲームは消えます。" }
}
