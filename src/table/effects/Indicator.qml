import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A sign on the table that pops up with its clip "Open" and shrinks away with "Close".
Item {
    id: indicator

    property real openSeconds: 0.3
    readonly property bool opening: player.clip === "Open"
    readonly property real shown: opening ? player.progress : 1 - player.progress

    visible: false
    opacity: Theme.easeOut(shown)
    scale: 0.6 + 0.4 * (opening ? Theme.overshoot(shown) : shown)

    ClipPlayer {
        id: player

        objectName: "animator"

        Clip { name: "Open"; length: indicator.openSeconds }
        Clip { name: "Close"; length: Theme.closeSeconds }
    }
}
