import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

QuestionFrame {
    title: "通知の設定"
    message: "いつも遊んでいただき、\nありがとうございます！\nポルタリオからの通知を受け取りますか？"
    noText: "受け取らない"
    yesText: "受け取る"

    Caption { Layout.alignment: Qt.AlignHCenter; text: "「設定」からいつでも変更できます。" }

    // The developers' aid: three sample reminders in the next seconds.
    Button { objectName: "notificationDebug"; text: "通知テスト"; skin: "quiet" }
}
