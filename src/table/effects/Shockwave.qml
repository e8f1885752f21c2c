import QtQuick
import Diraraz.Kit

// A ring that races outwards as `progress` runs from 0 to 1.
Light {
    required property real progress
    property real reach: 280

    name: "effects/shockwave"
    zoom: 2 * reach / width * Theme.easeOut(progress)
    opacity: progress > 0 ? 1 - progress : 0
}
