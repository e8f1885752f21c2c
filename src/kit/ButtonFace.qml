import QtQuick

// The lacquered slab of a button: a face on a darker lip, into which it sinks when pressed.
Rectangle {
    id: slab

    required property var look
    property bool hovered: false
    property bool down: false
    readonly property bool flat: color.a === 0
    readonly property real depth: flat ? 0 : 3
    // How far the middle of the face lies from the middle of the slab.
    readonly property real faceOffset: face.y - depth / 2
    readonly property real light: down ? 0.86 : hovered ? 1.14 : 1

    color: look.lip
    radius: Theme.radius

    Rectangle {
        id: face

        y: slab.down && !slab.flat ? slab.depth - 1 : 0
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        color: "transparent"
        border.color: slab.look.rim

        // The software renderer leaves a gradient's corners jagged, so the rim lies over them.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            z: -1
            radius: slab.radius - 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(slab.look.top, slab.light) }
                GradientStop { position: 1; color: Qt.lighter(slab.look.bottom, slab.light) }
            }
        }
    }

    // A sheen on a raised face, and the only sign of the pointer on a flat one.
    Rectangle {
        x: slab.flat ? 0 : 3
        y: x
        width: slab.width - 2 * x
        height: slab.flat ? slab.height : face.height - 2 * y
        radius: slab.radius - x
        visible: slab.flat ? slab.hovered || slab.down : slab.enabled && !slab.down
        color: !slab.flat ? "transparent" : slab.down ? Theme.shadow : Theme.raised
        border.color: Theme.gloss
        border.width: slab.flat ? 0 : 1
    }
}
