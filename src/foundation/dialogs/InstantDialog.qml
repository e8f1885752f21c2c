import QtQuick
import Diraraz.Kit

DialogFrame {
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    ScrollView {
        Paragraph { objectName: "text"; centered: true }
    }
}
