import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The cloth of the table, twice, so that a new colour can fade in over the old. A wide canvas has a
// wide cloth of its own, centred on it and cut at its edges, and as large as `clothSize` in the
// table's C++ says, which draws it ahead at that size.
ScreenFrame {
    id: frame

    readonly property real clothWidth: Stage.landscape ? Math.max(1920, width) : width
    readonly property real clothHeight: Stage.landscape ? clothWidth * height / 1920 : height

    component Cloth: Picture {
        x: (frame.width - width) / 2
        y: (frame.height - height) / 2
        z: -1
        width: frame.clothWidth
        height: frame.clothHeight
    }

    width: Stage.canvasWidth
    background: ""

    Cloth { objectName: "backBeforeImage"; visible: false }
    Cloth { objectName: "backAfterImage" }
}
