import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

DialogFrame {
    id: dialog

    // A mode of play in brief, with a bubble for when it cannot be played.
    component Mode: Well {
        id: mode

        required property string picture
        required property string name
        required property string about

        Layout.fillWidth: true
        implicitHeight: 76

        Picture { id: art; x: Theme.gapSmall; y: 5; width: 88; height: 66; name: mode.picture }

        Column {
            x: art.x + art.width + Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter

            Heading { text: mode.name }
            Label { text: mode.about; font.pixelSize: Theme.compactSize }
        }

        Bubble { objectName: "pop"; x: parent.width - width - Theme.gapSmall; y: 5; visible: false }
    }

    title: "ポルタリオへようこそ！"
    spacing: Theme.gapSmall + 2
    buttons: [
        Button {
            objectName: "close"
            text: "あとで"
        },
        Button {
            objectName: "tutorial"
            text: "チュートリアル"
            skin: "primary"
        }
    ]

    Paragraph { centered: true; text: "手札をいち早く出しきって、\n大富豪を目指しましょう！" }

    Mode { picture: "modes/single"; name: "シングル"; about: "好きなルールでＣＰＵと対戦" }
    Mode {
        objectName: "onlineMode"
        picture: "modes/online"
        name: "オンライン"
        about: "全国のプレイヤーと対戦"
    }
    Mode {
        objectName: "friendMode"
        picture: "modes/friend"
        name: "フレンド"
        about: "部屋をつくって友だちと対戦"
    }

    Paragraph {
        centered: true
        text: "はじめての方はチュートリアルへ。\n「設定」からいつでも遊べます。"
    }
}
