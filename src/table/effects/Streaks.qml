import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Speed lines, centred on the parent, that have run `travelled` units to the left. Their tiles
// reach past both edges of the canvas, whatever its width.
Item {
    id: streaks

    required property real travelled
    property color tint: Theme.ivory
    property int tiles: 2 + Math.ceil(Stage.canvasWidth / Theme.canvasWidth)

    Repeater {
        model: streaks.tiles

        Picture {
            required property int index

            x: (index - (streaks.tiles - 1) / 2) * width - streaks.travelled % width
            y: -height / 2
            width: Theme.canvasWidth
            height: 140
            name: "effects/streaks"
            tint: streaks.tint
        }
    }
}
