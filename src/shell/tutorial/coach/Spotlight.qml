import QtQuick
import Diraraz.Kit

// Darkens the table but for the area `lit`, which gets a golden frame unless it is empty.
Item {
    id: spotlight

    required property rect lit

    component Shade: Rectangle { color: Theme.dimmer; opacity: 0.8 }

    anchors.fill: parent

    Shade { width: parent.width; height: spotlight.lit.top }
    Shade { y: spotlight.lit.bottom; width: parent.width; height: parent.height - y }
    Shade { y: spotlight.lit.top; width: spotlight.lit.left; height: spotlight.lit.height }

    Shade {
        x: spotlight.lit.right
        y: spotlight.lit.top
        width: parent.width - x
        height: spotlight.lit.height
    }

    Rectangle {
        x: spotlight.lit.x - border.width
        y: spotlight.lit.y - border.width
        width: spotlight.lit.width + 2 * border.width
        height: spotlight.lit.height + 2 * border.width
        visible: spotlight.lit.width > 0
        radius: Theme.radiusSmall
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }
}
