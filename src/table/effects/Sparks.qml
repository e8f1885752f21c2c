import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Particles that burst from the middle of the parent as `progress` runs from 0 to 1. They exist
// only for that long.
Item {
    id: burst

    required property real progress
    property int count: 14
    property string picture: "effects/spark"
    property color tint: Theme.goldPale
    property size size: Qt.size(30, 30)
    // They fly from `start` to at most `reach` away, and sink by `fall` meanwhile.
    property size start: Qt.size(0, 0)
    property size reach: Qt.size(220, 160)
    property real fall: 20
    property real spin: 120
    // How much farther than `reach` they fly sideways, over a wide field.
    property real spread: 1

    readonly property real flown: Theme.easeOut(progress)
    readonly property real goldenAngle: 2.39996

    anchors.centerIn: parent

    Repeater {
        model: burst.progress > 0 && burst.progress < 1 ? burst.count : 0

        Picture {
            required property int index
            // Irrational steps scatter evenly, and the same way each time.
            readonly property real angle: index * burst.goldenAngle
            readonly property real force: 0.55 + 0.45 * (index * Math.SQRT2 % 1)

            function along(start: real, reach: real): real {
                return start + (reach - start) * force * burst.flown
            }

            x: Math.cos(angle) * along(burst.start.width, burst.reach.width * burst.spread) - width / 2
            y: Math.sin(angle) * along(burst.start.height, burst.reach.height) - height / 2
               + burst.fall * burst.progress * burst.progress
            width: burst.size.width
            height: burst.size.height
            name: burst.picture
            tint: burst.tint
            rotation: burst.spin * (index % 2 ? 1 : -1) * (force + burst.progress)
            scale: (1.6 - force) * (1 - 0.5 * burst.progress)
            opacity: Math.min(1, 3 * (1 - burst.progress))
        }
    }
}
