import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The coins that a game pays: they spring up in a fountain, and their number stays behind.
Timeline {
    id: reward

    readonly property real arrived: Theme.easeOut(phase(0, 0.3))

    width: figure.width + 38
    height: 22
    seconds: 2.2

    Repeater {
        model: reward.time > 0 && reward.time < reward.seconds ? 14 : 0

        Picture {
            required property int index
            readonly property real flown: reward.phase(0.08 * index, 0.08 * index + 0.9)
            // Irrational steps scatter evenly, and the same way each time.
            readonly property real drift: -190 + 230 * (index * 0.618 % 1)
            readonly property real leap: 90 + 80 * (index * Math.SQRT2 % 1)

            x: drift * flown
            y: -leap * 4 * flown * (0.9 - flown)
            width: 28
            height: width
            visible: flown > 0 && flown < 1
            opacity: Math.min(1, 5 * (1 - flown))
            rotation: drift * flown
            name: "coin"
        }
    }

    Well {
        anchors.fill: parent
        radius: height / 2
        color: Theme.ink
        border.color: Theme.goldDeep
        scale: Theme.overshoot(reward.arrived) * (1 + 0.45 * Math.sin(Math.PI * reward.phase(0, reward.seconds)))
        transformOrigin: Item.TopRight

        Picture { x: -2; y: -2; width: 26; height: width; name: "coin" }

        Row {
            id: figure

            x: 28
            anchors.verticalCenter: parent.verticalCenter

            Heading { text: "+"; font.pixelSize: Theme.bodySize }
            Heading { objectName: "coinText"; font.pixelSize: Theme.bodySize; font.weight: Font.Black }
        }
    }
}
