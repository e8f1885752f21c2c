import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Arrows round the field that point the way the turn passes. They sweep that way as they appear.
// The normal order runs counter-clockwise and is only hinted at; the reversed one stands out.
Indicator {
    id: ring

    property bool reversed: false

    width: 224
    height: width
    openSeconds: 0.8
    scale: 1

    Picture {
        anchors.fill: parent
        name: "effects/order_ring"
        tint: ring.reversed ? Theme.gold : Theme.ivory
        opacity: ring.reversed ? 0.85 : 0.22
        rotation: ring.opening ? 180 * (1 - Theme.easeOut(ring.shown)) : 0
        transform: Scale { origin.x: ring.width / 2; xScale: ring.reversed ? -1 : 1 }
    }
}
