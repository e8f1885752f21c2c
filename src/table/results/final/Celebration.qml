import QtQuick
import Diraraz.Kit

// For a game that the user has won: rays open behind a panel, and confetti falls over it.
Timeline {
    id: celebration

    required property Item panel

    y: Theme.bannerHeight
    width: Theme.canvasWidth
    height: Theme.canvasHeight - y
    seconds: 4.5

    Light {
        parent: celebration.panel
        z: -1
        width: 400
        visible: celebration.visible
        name: "effects/rays"
        tint: Theme.gold
        zoom: 2.6
        rotation: 40 * Theme.easeOut(confetti.progress)
        opacity: 0.6 * celebration.phase(0, 0.45)
    }

    Confetti { id: confetti; anchors.fill: parent; progress: celebration.phase(0, celebration.seconds) }
}
