import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

QuestionFrame {
    title: "中断したゲーム"
    closable: true
    message: "途中のゲームがあります。\n続きから再開しますか？"
    noText: "再開しない"
    yesText: "再開する"

    Caption { Layout.alignment: Qt.AlignHCenter; text: "再開しない場合、途中のゲームは消えます。" }
}
