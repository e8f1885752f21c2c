import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Darkens the table but for the area `lit`, which gets a golden frame unless it is empty. It reaches
// past the sides of a portrait column to the edges of a wide canvas; `lit` counts as the parent does.
Item {
    id: spotlight

    required property rect lit
    readonly property rect hole: Qt.rect(lit.x - x, lit.y - y, lit.width, lit.height)

    component Shade: Rectangle { color: Theme.dimmer; opacity: 0.8 }

    x: (parent.width - Stage.canvasWidth) / 2
    width: Stage.canvasWidth
    height: parent.height

    Shade { width: parent.width; height: spotlight.hole.top }
    Shade { y: spotlight.hole.bottom; width: parent.width; height: parent.height - y }
    Shade { y: spotlight.hole.top; width: spotlight.hole.left; height: spotlight.hole.height }

    Shade {
        x: spotlight.hole.right
        y: spotlight.hole.top
        width: parent.width - x
        height: spotlight.hole.height
    }

    Rectangle {
        objectName: "litFrame"
        x: spotlight.hole.x - border.width
        y: spotlight.hole.y - border.width
        width: spotlight.hole.width + 2 * border.width
        height: spotlight.hole.height + 2 * border.width
        visible: spotlight.hole.width > 0
        radius: Theme.radiusSmall
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }
}
