import QtQuick
import Diraraz.Kit

DialogFrame {
    title: "ご意見/お問い合わせ"
    closable: true

    Paragraph { centered: true; text: "返信をご希望の場合は、\n「お問い合わせ」をお選びください。" }

    ListButton {
        objectName: "opinionForm"
        glyph: "icons/chat"
        text: "ご意見・ご要望"
        detail: "返信は行っておりません"
    }
    ListButton {
        objectName: "contactForm"
        glyph: "icons/mail"
        text: "お問い合わせ"
        detail: "メールで返信いたします"
    }
}
