import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A slanted ribbon across the table that opens from its middle line, with speed lines in it.
Item {
    id: band

    required property real opened
    required property real time
    property real breadth: 1

    visible: opened > 0
    transform: Scale { yScale: band.opened * band.breadth }

    Picture {
        anchors.centerIn: parent
        width: Stage.canvasWidth
        height: 190
        name: "effects/band"
        fit: Picture.Stretch
    }

    Streaks { travelled: 1500 * band.time; rotation: -4; opacity: 0.5 }
}
