import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// What all cut-ins share: the table darkens, and `stage`, a point over the field, holds the show.
Timeline {
    id: cutIn

    default property alias show: stage.data
    property color shadeColor: Theme.night
    property real shade: 0.35
    property real centerY: Theme.fieldCenterY
    // How far the stage trembles, and how brightly the screen flashes.
    property real shake: 0
    property real flash: 0

    readonly property real entering: phase(0, 0.12)
    readonly property real leaving: phase(seconds - 0.16, seconds)
    readonly property real presence: entering * (1 - leaving)

    width: Stage.canvasWidth
    height: Theme.canvasHeight

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.bannerHeight
        clip: true

        Rectangle {
            anchors.fill: parent
            color: cutIn.shadeColor
            opacity: cutIn.shade * cutIn.presence
        }

        Item {
            id: stage

            x: parent.width / 2 + cutIn.shake * Math.sin(cutIn.time * 83)
            y: cutIn.centerY - parent.y + cutIn.shake * Math.cos(cutIn.time * 67)
        }

        Rectangle { anchors.fill: parent; color: Theme.ivory; opacity: cutIn.flash }
    }
}
