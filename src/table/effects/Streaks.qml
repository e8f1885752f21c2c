import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Speed lines, centred on the parent, that have run `travelled` units to the left.
Item {
    id: streaks

    required property real travelled
    property color tint: Theme.ivory
    property int tiles: 3

    Repeater {
        model: streaks.tiles

        Picture {
            required property int index

            x: (index - (streaks.tiles - 1) / 2) * width - streaks.travelled % width
            y: -height / 2
            width: Stage.canvasWidth
            height: 140
            name: "effects/streaks"
            tint: streaks.tint
        }
    }
}
