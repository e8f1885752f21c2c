import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A player has gone out: the new rank bursts up over the field and flies to the seat. The higher
// the rank, the brighter the show.
CutIn {
    id: cutIn

    // From 0, the great poor, to 4, the great millionaire.
    property int job: 0

    readonly property real glory: job / 4
    readonly property real flown: Math.pow(phase(0.7, 0.92), 2)
    readonly property real lit: entering * (1 - phase(0.65, 0.85))

    shade: 0.4

    // Its controller puts it where the seat keeps the logo.
    Item { id: seat; objectName: "seat"; parent: cutIn }

    Light {
        width: 400
        name: "effects/rays"
        tint: Theme.gold
        zoom: (0.8 + 0.9 * cutIn.glory) * Theme.easeOut(cutIn.phase(0, 0.3))
        rotation: 30 * cutIn.time
        opacity: cutIn.job >= 2 ? cutIn.lit : 0
    }

    Light {
        tint: cutIn.job >= 2 ? Theme.goldPale : Theme.indigoLight
        zoom: 2.2
        squash: 0.7
        widen: cutIn.spread
        opacity: 0.8 * cutIn.lit
    }

    // It lands on the seat at the seat's logo's size, a third of its own on a tall table.
    Picture {
        objectName: "logoImage"
        x: (seat.x - cutIn.width / 2) / cutIn.grandeur * cutIn.flown - width / 2
        y: (seat.y - cutIn.centerY) / cutIn.grandeur * cutIn.flown - height / 2
        width: 360
        height: 180
        visible: cutIn.flown < 1
        name: "logos/finish_" + cutIn.job
        scale: Theme.overshoot(cutIn.phase(0, 0.25))
               * (1 - cutIn.flown * (3 * cutIn.grandeur - 1) / (3 * cutIn.grandeur))
    }

    Sparks {
        progress: cutIn.phase(0.1, 0.95)
        count: [0, 0, 8, 14, 26][cutIn.job]
        start: Qt.size(70, 30)
        reach: Qt.size(240, 220)
        fall: 50
        spread: cutIn.spread
    }
}
