import QtQuick
import Diraraz.Platform

// An effect that plays once. Its look is a function of `time`, so it keeps pace with the game at
// any speed. It is hidden until its controller shows it.
Item {
    id: timeline

    property real seconds: 1
    property alias events: clip.events
    readonly property real time: player.progress * seconds

    // Runs from 0 to 1 between two moments.
    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)))
    }

    // Jumps to 1 at the first moment and dies away by the second.
    function pulse(from: real, to: real): real {
        return time < from ? 0 : Math.pow(1 - phase(from, to), 2)
    }

    visible: false

    ClipPlayer {
        id: player

        objectName: "animator"

        Clip { id: clip; name: "Play"; length: timeline.seconds }
    }
}
