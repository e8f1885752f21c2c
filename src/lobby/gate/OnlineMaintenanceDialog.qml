import QtQuick
import Diraraz.Kit

DialogFrame {
    title: "ご利用いただけません"
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    ScrollView {
        Paragraph { objectName: "message"; centered: true }
    }
}
