import QtQuick
import QtQuick.Templates as T

// A large button with its glyph over its caption, for grids and menus.
Button {
    implicitWidth: 124
    implicitHeight: 88
    display: T.AbstractButton.TextUnderIcon
    horizontalPadding: Theme.gapSmall
    spacing: 2
    glyphSize: Math.round(height * 0.43)
    font.pixelSize: Theme.bodySize
}
