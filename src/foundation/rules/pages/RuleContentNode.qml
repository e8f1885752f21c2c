import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import ".."

// The tile of one category.
Tile {
    id: tile

    property bool locked: false

    width: parent.cellWidth
    height: parent.cellHeight
    glyphSize: Stage.landscape ? Math.min(64, Math.round(height * 0.42)) : 40
    horizontalPadding: Stage.landscape ? 2 : Theme.gapSmall
    spacing: Stage.landscape ? Theme.gapSmall : 0
    font.pixelSize: Stage.landscape && width >= 120 ? Theme.bodySize + 1 : Theme.bodySize - 1

    LockMark { objectName: "lockIcon"; x: tile.width - width - 5; y: 5; visible: tile.locked }
}
