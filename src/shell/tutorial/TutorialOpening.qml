import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../table/effects"

// Names the lesson over the empty table.
Item {
    id: opening

    required property string number
    required property string title
    required property string summary

    readonly property real time: animator.progress * clip.length
    readonly property real staying: 1 - phase(2.1, 2.4)

    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)))
    }

    anchors.fill: parent
    visible: false

    ClipPlayer {
        id: animator

        objectName: "animator"

        Clip { id: clip; name: "Anime"; length: 2.4 }
    }

    Dimmer { opacity: 0.8 * opening.staying }

    Item {
        x: parent.width / 2
        y: Theme.fieldCenterY

        Band {
            opened: Theme.easeOut(opening.phase(0.1, 0.4)) * opening.staying
            time: opening.time / 4
            breadth: 1.15
        }

        Light { tint: Theme.gold; zoom: 2; squash: 0.3; opacity: 0.3 * words.opacity }

        Sparks {
            progress: opening.phase(0.4, 1.5)
            size: Qt.size(22, 22)
            start: Qt.size(170, 80)
            reach: Qt.size(240, 190)
        }

        Column {
            id: words

            x: 120 * (1 - Theme.easeOut(opening.phase(0.2, 0.6))) - width / 2
            y: -height / 2
            rotation: -4
            spacing: 4
            opacity: opening.phase(0.2, 0.5) * opening.staying

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                skin: "primary"
                text: opening.number
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: opening.title
                color: Theme.goldPale
                font.pixelSize: Theme.displaySize
                font.weight: Font.Black
            }

            Label { anchors.horizontalCenter: parent.horizontalCenter; text: opening.summary }
        }
    }
}
