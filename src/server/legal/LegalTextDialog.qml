import QtQuick
import Diraraz.Kit

DialogFrame {
    title: "利用規約"
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    ScrollView {
        objectName: "scrollRect"

        Paragraph { objectName: "text" }
    }
}
