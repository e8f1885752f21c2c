import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import ".."
import "../../effects"

// A row of the final result. It slides in from the right; the winner's lands with a burst of light.
ResultRow {
    id: row

    property var masterIconImageList: []

    readonly property bool wins: slide.clip === "SlideIn1st"
    readonly property real arrived: Math.min(1, slide.progress * (wins ? 4 : 1))
    readonly property real cheer: wins ? Math.max(0, (slide.progress - 0.2) / 0.8) : 0

    opacity: Theme.easeOut(arrived)
    plate.x: wins ? 0 : 150 * (1 - Theme.overshoot(arrived))
    plate.scale: wins ? 1.5 - 0.5 * Theme.overshoot(arrived) : 1

    details: [
        Label {
            objectName: "winStreakText"
            visible: false
            color: Theme.gold
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
        },
        Repeater {
            model: row.masterIconImageList

            Picture { required property string modelData; width: 24; height: width; name: modelData }
        }
    ]

    ClipPlayer {
        id: slide

        objectName: "slideAnimator"

        Clip { name: "SlideIn"; length: 0.35 }
        Clip { name: "SlideIn1st"; length: 1.25 }
    }

    Rectangle {
        anchors.fill: row.plate
        radius: Theme.radius
        color: Theme.goldPale
        opacity: row.cheer > 0 ? 0.7 * Math.pow(1 - row.cheer, 3) : 0
    }

    Sparks { progress: row.cheer; count: 24; start: Qt.size(130, 20); reach: Qt.size(250, 130) }

    CoinReward { objectName: "coins"; x: 238; y: row.height / 2 }
}
