import QtQuick
import Diraraz.Platform

// A soft white picture in some colour, centred on its parent. It is drawn small and stretched by
// `zoom`, which costs little and cannot be seen in a glow.
Picture {
    id: light

    property real zoom: 1
    property real squash: 1
    // How much wider than tall it grows beside `squash`, for a light across a wide field.
    property real widen: 1

    anchors.centerIn: parent
    width: 200
    height: width
    name: "effects/glow"
    transform: Scale {
        origin.x: light.width / 2
        origin.y: light.height / 2
        xScale: light.zoom * light.widen
        yScale: light.zoom * light.squash
    }
}
