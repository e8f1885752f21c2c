import QtQuick
import Diraraz.Kit

// Paper that flutters down over its whole area as `progress` runs from 0 to 1.
Item {
    id: shower

    required property real progress
    readonly property var colors: [Theme.gold, Theme.vermilion, Theme.goldPale, Theme.azure, Theme.jade]

    Repeater {
        model: shower.progress > 0 && shower.progress < 1 ? 60 : 0

        Rectangle {
            required property int index
            // Irrational steps scatter evenly, and the same way each time.
            readonly property real delay: 0.45 * (index * Math.SQRT2 % 1)
            readonly property real fallen: (shower.progress - delay) / (0.4 + 0.15 * (index * Math.PI % 1))
            readonly property real turn: 14 * fallen + index

            x: shower.width * (index * 0.618 % 1) + 16 * Math.sin(turn / 2)
            y: shower.height * fallen
            width: 8
            height: 2 + 11 * Math.abs(Math.cos(turn))
            visible: fallen > 0 && fallen < 1
            opacity: Math.min(1, 12 * fallen, 4 * (1 - fallen))
            rotation: 24 * turn
            antialiasing: true
            color: shower.colors[index % shower.colors.length]
        }
    }
}
