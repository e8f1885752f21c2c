import QtQuick
import Diraraz.Kit

QuestionFrame {
    title: "ルールの初期化"
    message: "このページのルールを\n初期設定に戻しますか？"
    yesText: "初期化する"
    yesSkin: "danger"
    closable: true

    ScrollView { objectName: "scroll" }
}
