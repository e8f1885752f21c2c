import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

QuestionFrame {
    title: "通知の設定"
    message: "いつも遊んでいただき、\nありがとうございます！\nポルタリオからの通知を受け取りますか？"
    noText: "受け取らない"
    yesText: "受け取る"

    Caption { Layout.alignment: Qt.AlignHCenter; text: "「設定」からいつでも変更できます。" }

    // The place of the developers' aid, which only a build with their tools fills.
    Slot { objectName: "debugPlace"; Layout.alignment: Qt.AlignHCenter }
}
