import QtQuick
import Diraraz.Kit
import "../effects"

// Lights up a pack: a halo and a frame under its cards, a glint and sparks over them. Its
// controller gives it the size of the cards.
Timeline {
    id: effect

    required property Item underCards
    required property color tint
    // How far the sparks float upwards.
    property real rise: 0

    readonly property real padding: 4
    readonly property real lit: phase(0, 0.1) * (1 - phase(seconds - 0.2, seconds))

    anchors.centerIn: parent
    events: ({ EffectSE: 0.05 })

    Item {
        parent: effect.underCards
        anchors.centerIn: parent
        width: effect.width + 2 * effect.padding
        height: effect.height + 2 * effect.padding
        visible: effect.visible
        opacity: effect.lit

        Light { width: 300; name: "effects/rays"; tint: effect.tint; rotation: 40 * effect.time }
        Light { tint: effect.tint; zoom: (effect.width + 170) / width; squash: 1.2 / zoom }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Qt.lighter(effect.tint, 1.35)
            antialiasing: true
        }

        // An echo of the frame spreads outwards.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -30 * Theme.easeOut(effect.phase(0.05, 0.6))
            radius: Theme.radiusSmall - anchors.margins / 2
            color: "transparent"
            border.color: Theme.ivory
            border.width: 2
            opacity: effect.pulse(0.05, 0.6)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.gapSmall
        color: Qt.lighter(effect.tint, 1.6)
        opacity: 0.7 * effect.pulse(0.05, 0.4)
    }

    Sparks {
        progress: effect.phase(0.05, effect.seconds)
        tint: Qt.lighter(effect.tint, 1.45)
        size: Qt.size(20, 20)
        start: Qt.size(effect.width / 2, effect.height / 2)
        reach: Qt.size(effect.width / 2 + 70, effect.height / 2 + 60)
        fall: -effect.rise
    }
}
