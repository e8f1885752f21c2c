import QtQuick
import Diraraz.Kit

// The online home's control: ends the matching as if the room's rule period had run out.
Button {
    objectName: "debugRuleChange"
    height: Theme.touchSize
    horizontalPadding: 10
    glyph: "icons/clock"
    glyphSize: 16
    font.pixelSize: Theme.captionSize
    text: "期間終了"
}
