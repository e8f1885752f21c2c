import QtQuick
import QtQuick.Templates as T

// A round button that shows only its glyph. Its `text` names it for those who cannot see that.
Button {
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize + (skin === "quiet" ? 0 : 2)
    display: T.AbstractButton.IconOnly
    radius: width / 2
    glyphSize: Math.round(width / 2)
}
