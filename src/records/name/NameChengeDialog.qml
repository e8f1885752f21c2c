import QtQuick
import Diraraz.Kit

// The input of the player's name, with the three messages that it can end in.
Item {
    component Message: DialogFrame {
        property alias message: paragraph.text

        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { id: paragraph; centered: true }
    }

    // The portrait column, in the middle of a wider parent as its dialogs would stand.
    x: parent && parent.width > width ? (parent.width - width) / 2 : 0
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        objectName: "nameInputDialog"
        title: "名前の変更"
        closable: true
        buttons: Button { objectName: "okButton"; text: "決定"; shortcut: "Return" }

        Paragraph { objectName: "nameInputInfoText"; centered: true }

        TextField {
            objectName: "nameChengeInputField"
            // The most that fits a seat's label and a row of a ranking.
            maximumLength: 10
            placeholderText: `名前（${maximumLength}文字まで）`
        }

        Paragraph {
            centered: true
            color: Theme.textMuted
            text: "名前は他のプレイヤーに公開されます。\n個人情報は入力しないでください。"
        }
    }

    Message {
        objectName: "nameChengeSuccessDialog"
        title: "変更完了"
        message: "名前を変更しました。"
    }

    Message {
        objectName: "nameChengeBanKeywardDialog"
        title: "使用できない名前"
        message: "使用できない文字や言葉が\n含まれています。\n別の名前を入力してください。"
    }

    Message {
        objectName: "nameChengeFailureDialog"
        title: "変更失敗"
        message: "名前を変更できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
    }
}
