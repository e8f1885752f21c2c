import QtQuick
import Diraraz.Kit
import ".."

// The tile of one category.
Tile {
    id: tile

    property bool locked: false

    width: (parent.width - 2 * parent.spacing) / 3
    height: (parent.height - 5 * parent.spacing) / 6
    glyphSize: 40
    spacing: 0
    font.pixelSize: Theme.bodySize - 1

    LockMark { objectName: "lockIcon"; x: tile.width - width - 5; y: 5; visible: tile.locked }
}
