import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../effects"

// The coins that a game pays: they burst out, and their number stays.
Timeline {
    id: reward

    seconds: 2.3

    Light {
        name: "effects/rays"
        tint: Theme.gold
        zoom: 1.2 * Theme.easeOut(reward.phase(0, 0.4))
        rotation: 40 * reward.time
        opacity: 1 - reward.phase(1.6, 2.2)
    }

    Sparks {
        progress: reward.phase(0.05, 1.5)
        count: 16
        picture: "coin"
        tint: "white"
        reach: Qt.size(170, 150)
        fall: 110
    }

    Rectangle {
        anchors.centerIn: parent
        width: amount.implicitWidth + 16
        height: 32
        radius: height / 2
        color: Theme.ink
        border.color: Theme.goldDeep
        scale: 1.5 * Theme.overshoot(reward.phase(0, 0.3)) - 0.5 * Theme.easeOut(reward.phase(1.6, 2))

        Row {
            id: amount

            anchors.centerIn: parent
            spacing: 3

            Picture { width: 24; height: width; name: "coin" }
            Heading { objectName: "coinText"; color: Theme.goldPale }
        }
    }
}
