import QtQuick

// A dialog that asks one question, for a `QuestionDialog` to run. Children go under the message.
DialogFrame {
    property alias message: messageLabel.text
    property alias yesText: yes.text
    property alias noText: no.text
    property alias yesSkin: yes.skin

    buttons: [
        Button { id: no; objectName: "no"; text: "いいえ" },
        Button { id: yes; objectName: "yes"; text: "はい"; skin: "primary" }
    ]

    Paragraph { id: messageLabel; objectName: "message"; centered: true }
}
