import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import ".."
import "../../effects"

// A row of the final result. It slides into its empty socket; the winner's lands with a flash.
ResultRow {
    id: row

    property var masterIconImageList: []
    readonly property bool first: slide.clip === "SlideIn1st"
    readonly property real time: slide.progress * (first ? firstClip.length : plainClip.length)
    readonly property real arrived: Theme.easeOut(phase(0, plainClip.length))

    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)))
    }

    z: isUser ? 2 : first ? 1 : 0
    plate.x: 110 * (1 - arrived)
    plate.opacity: arrived
    emblem.scale: first ? 1.12 + 1.2 * Math.pow(1 - phase(0.1, 0.4), 2) : 1
    points.anchors.verticalCenterOffset: -11 * coins.arrived

    details: [
        Label {
            objectName: "winStreakText"
            visible: false
            color: Theme.goldPale
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
        },
        Row {
            visible: row.masterIconImageList.length > 0
            spacing: row.masterIconImageList.length > 5 ? -8 : 2

            Repeater {
                model: row.masterIconImageList

                Picture { required property string modelData; width: 24; height: 24; name: modelData }
            }
        }
    ]

    ClipPlayer {
        id: slide

        objectName: "slideAnimator"

        Clip { id: plainClip; name: "SlideIn"; length: 0.35 }
        Clip { id: firstClip; name: "SlideIn1st"; length: 1.3 }
    }

    Well {
        y: row.plate.y
        z: -1
        width: parent.width
        height: row.plate.height
        opacity: 1 - row.arrived
    }

    Rectangle {
        parent: row.plate
        anchors.fill: parent
        radius: parent.radius
        color: Theme.goldPale
        opacity: row.first && row.time >= 0.4 ? 0.7 * Math.pow(1 - row.phase(0.4, 0.9), 2) : 0
    }

    Sparks {
        parent: row.emblem
        progress: row.first ? row.phase(0.38, firstClip.length) : 0
        reach: Qt.size(130, 90)
    }

    CoinReward { id: coins; objectName: "coins"; x: parent.width - width - 12; y: 40 }
}
