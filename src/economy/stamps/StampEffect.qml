import QtQuick
import Diraraz.Platform

// One stamp, which moves for a few beats as it is shown and then rests: its figure bounces,
// pulses, wobbles, sways or hops, and its word, when it has one, beats against it.
Item {
    id: stamp

    property string figure: ""
    property string word: ""
    // 0 bounce, 1 pulse, 2 wobble, 3 sway, 4 hop
    property int motion: 0

    readonly property real beats: 2 * player.progress
    readonly property real wave: Math.sin(2 * Math.PI * beats)
    readonly property real lift: Math.abs(Math.sin(Math.PI * beats))

    width: 96
    height: 96

    ClipPlayer {
        id: player

        objectName: "stampAnimator"

        Clip { name: "Beats"; length: 2.4 }
    }

    Picture {
        objectName: "figure"
        anchors.fill: parent
        name: stamp.figure
        transformOrigin: stamp.motion === 3 ? Item.Bottom : Item.Center
        transform: Translate {
            y: stamp.motion === 0 ? -0.1 * stamp.height * stamp.lift
               : stamp.motion === 4 ? -0.06 * stamp.height * Math.max(0, stamp.wave) : 0
        }
        scale: stamp.motion === 1 ? 1 + 0.07 * stamp.wave : 1
        rotation: stamp.motion === 2 ? 9 * stamp.wave
                  : stamp.motion === 3 ? 6 * stamp.wave
                  : stamp.motion === 4 ? -4 * Math.max(0, stamp.wave) : 0
    }

    Picture {
        objectName: "word"
        anchors.fill: parent
        visible: stamp.word !== ""
        name: stamp.word
        scale: 1 + 0.05 * Math.max(0, -stamp.wave)
    }
}
