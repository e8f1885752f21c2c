import QtQuick
import Diraraz.Kit

// The great millionaire's fall: in cold rain the logo drops in, slips askew and falls away.
CutIn {
    id: cutIn

    readonly property real impact: 0.25
    readonly property real dropping: 1 - Math.pow(phase(0, impact), 2)
    readonly property real bounce: Math.sin(Math.PI * phase(impact, 0.45))
    readonly property real slipped: Theme.overshoot(phase(0.7, 0.88))
    readonly property real falling: Math.pow(phase(seconds - 0.3, seconds), 2)

    shade: 0.75
    shake: 7 * pulse(impact, 0.55)

    // Rain across the whole field, a column to every 130 units.
    Repeater {
        id: rain

        model: Math.round(4 * cutIn.spread)

        Streaks {
            required property int index

            x: (index - (rain.count - 1) / 2) * 130
            rotation: -82
            travelled: 1100 * cutIn.time + 170 * index
            tint: Theme.ice
            opacity: 0.5 * cutIn.presence
        }
    }

    Light { tint: Theme.indigoLight; zoom: 3.2; squash: 0.7; widen: cutIn.spread; opacity: cutIn.presence }

    Shockwave {
        anchors.verticalCenterOffset: 70
        progress: cutIn.phase(cutIn.impact, 0.8)
        squash: 0.2
        widen: cutIn.spread
        tint: Theme.ice
    }

    Logo {
        objectName: "logoImage"
        name: "logos/cutin_fall"
        offsetY: -420 * cutIn.dropping - 22 * cutIn.bounce + 14 * cutIn.slipped
                 + 560 * cutIn.falling
        rotation: 8 * cutIn.slipped + 22 * cutIn.falling
    }
}
