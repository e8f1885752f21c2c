import QtQuick
import Diraraz.Platform

// The lettering of a cut-in, `offsetX` and `offsetY` away from the middle of the stage.
Picture {
    property real offsetX: 0
    property real offsetY: 0

    x: offsetX - width / 2
    y: offsetY - height / 2
    width: 396
    height: 176
}
