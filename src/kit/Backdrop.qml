import QtQuick
import Diraraz.Platform

// Fills the window round the canvas with a dimmed echo of the menus' pattern.
Rectangle {
    color: Theme.night

    Picture {
        anchors.fill: parent
        // A window of the canvas's own shape shows none of it.
        visible: Math.abs(width * Theme.canvasHeight / Theme.canvasWidth - height) > 2
        opacity: 0.4
        name: "backgrounds/menu"
        fit: Picture.Cover
    }
}
