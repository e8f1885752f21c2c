import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// What all cut-ins share: the table darkens, and `stage`, a point over the field, holds the show.
// On a wide table the stage shows its figures larger, and what spreads over the field spreads wider.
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
    // The scale of the stage, which `CutIns` sets, and half the field's width in the stage's units.
    readonly property real grandeur: parent?.figureScale ?? 1
    readonly property real reach: width / 2 / grandeur
    // How much wider the field is than a tall table's, for what bursts or shines across it.
    readonly property real spread: reach / (Theme.canvasWidth / 2)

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
            scale: cutIn.grandeur
        }

        Rectangle { anchors.fill: parent; color: Theme.ivory; opacity: cutIn.flash }
    }
}
