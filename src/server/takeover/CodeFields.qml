import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// A takeover code and its password, each with a button: to copy when they are shown, to paste when
// they are asked for.
GridLayout {
    id: fields

    property bool readOnly: false
    readonly property bool filled: code.length > 0 && serial.length > 0

    component Name: Heading { Layout.columnSpan: 2; font.pixelSize: Theme.bodySize }

    component Field: TextField {
        implicitWidth: 120
        inputMethodHints: Qt.ImhLatinOnly | Qt.ImhSensitiveData
        font.letterSpacing: 1.5
        font.weight: Font.Bold
    }

    component ClipboardButton: Button {
        required property bool copies

        implicitWidth: 124
        text: copies ? "コピー" : "貼り付け"
        glyph: copies ? "icons/copy" : "icons/paste"
        glyphSize: 20
        horizontalPadding: Theme.gap
        font.pixelSize: Theme.bodySize
    }

    columns: 2
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapSmall + 2

    Name { text: "引き継ぎコード" }
    Field { id: code; objectName: "takeOverCode"; readOnly: fields.readOnly }
    ClipboardButton { objectName: "codeButton"; copies: fields.readOnly }

    Name { text: "パスワード"; Layout.topMargin: Theme.gapSmall }
    Field { id: serial; objectName: "serial"; readOnly: fields.readOnly }
    ClipboardButton { objectName: "serialButton"; copies: fields.readOnly }
}
