import QtQuick
import Diraraz.Kit

// The cut-in of a revolution: the logo slams onto the table, which shakes and scatters its cards.
CutIn {
    id: cutIn

    property string logo
    property color glow: Theme.vermilion
    // Degrees that the logo turns through on its way down.
    property real turn: -14

    readonly property real impact: 0.22
    readonly property real aloft: 1 - Math.pow(phase(0, impact), 2)

    shade: 0.72
    shake: 13 * pulse(impact, 0.7)
    flash: 0.55 * pulse(impact, 0.45)

    Light {
        width: 400
        name: "effects/rays"
        tint: cutIn.glow
        zoom: 2.5 * Theme.easeOut(cutIn.phase(cutIn.impact - 0.05, 0.5))
        rotation: 26 * cutIn.time
        opacity: cutIn.presence
    }

    Light { tint: Theme.gold; zoom: 2.9; squash: 0.7; widen: cutIn.spread; opacity: 0.85 * cutIn.presence }

    Shockwave {
        progress: cutIn.phase(cutIn.impact, 0.8)
        reach: 430
        widen: cutIn.spread
        tint: Theme.goldPale
    }

    Shockwave { progress: cutIn.phase(0.36, 1.1); reach: 360; widen: cutIn.spread; tint: cutIn.glow }

    Sparks {
        progress: cutIn.phase(cutIn.impact, cutIn.seconds)
        count: 12
        picture: "cards/0/back_0"
        tint: "white"
        size: Qt.size(45, 63)
        reach: Qt.size(290, 400)
        fall: 60
        spin: 400
        spread: cutIn.spread
    }

    Logo {
        objectName: "logoImage"
        name: cutIn.logo
        rotation: cutIn.turn * cutIn.aloft
        scale: 1 + 2.4 * cutIn.aloft + 0.07 * cutIn.phase(cutIn.impact, cutIn.seconds)
               + 0.7 * cutIn.leaving * cutIn.leaving
        opacity: cutIn.presence
    }

    Sparks {
        progress: cutIn.phase(cutIn.impact, 1.2)
        count: 22
        reach: Qt.size(260, 300)
        spread: cutIn.spread
    }
}
