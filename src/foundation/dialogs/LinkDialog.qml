import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Says that a link could not be opened, and offers what it held to copy.
DialogFrame {
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Paragraph { objectName: "text"; centered: true }

    ButtonRow {
        Layout.fillWidth: true

        Button { objectName: "copy0"; glyph: "icons/copy"; text: "コピー" }
        Button { objectName: "copy1"; glyph: "icons/copy"; text: "コピー" }
    }

    Paragraph {
        objectName: "copied"
        centered: true
        visible: false
        color: Theme.goldPale
    }
}
