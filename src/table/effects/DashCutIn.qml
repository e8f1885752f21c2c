import QtQuick
import Diraraz.Kit

// The everyday cut-in: the logo dashes in along a ribbon, strikes sparks, and dashes on.
CutIn {
    id: cutIn

    property string logo
    readonly property real impact: 0.17

    // Where the logo is at a moment of the clip.
    function place(at: real): real {
        const arrived = Theme.overshoot(Math.max(0, Math.min(1, at / 0.3)))
        const gone = Math.max(0, (at - seconds) / 0.16 + 1)
        return (reach + 215) * (1 - arrived) + 12 * (0.6 - at) - (reach + 235) * gone * gone
    }

    Band { opened: Theme.easeOut(cutIn.entering) * (1 - cutIn.leaving); time: cutIn.time }

    Light {
        tint: Theme.gold
        zoom: 2.8
        squash: 0.5
        widen: cutIn.spread
        opacity: 0.25 * cutIn.presence + 0.75 * cutIn.pulse(cutIn.impact, 0.6)
    }

    // Two after-images trail the logo while it is fast.
    Repeater {
        model: [0.06, 0.03]

        Logo {
            required property real modelData

            name: cutIn.logo
            offsetX: cutIn.place(cutIn.time - modelData)
            opacity: Math.abs(offsetX - lettering.offsetX) > 20 ? 0.3 : 0
        }
    }

    Logo {
        id: lettering

        objectName: "logoImage"
        name: cutIn.logo
        offsetX: cutIn.place(cutIn.time)
        scale: 1 + 0.12 * Math.sin(Math.PI * cutIn.phase(0.12, 0.34))
    }

    Sparks { progress: cutIn.phase(cutIn.impact, 0.8); start: Qt.size(90, 40); spread: cutIn.spread }
}
