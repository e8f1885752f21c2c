import QtQuick
import Diraraz.Kit

IconButton {
    property bool lit: false

    implicitWidth: 58
    implicitHeight: 58
    skin: "quiet"
    glyph: lit ? "icons/star" : "icons/star_outline"
    glyphSize: 40
    glyphColor: lit ? Theme.gold : Theme.textMuted
}
