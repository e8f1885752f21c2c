import QtQuick
import Diraraz.Kit

// A bubble of three dots that light up in turn, centred on its position.
Item {
    id: bubble

    property int lit: 0

    Timer {
        interval: 2 * Theme.spinStepMs
        repeat: true
        running: bubble.visible
        onTriggered: bubble.lit = (bubble.lit + 1) % 3
    }

    Rectangle {
        anchors.centerIn: parent
        width: 46
        height: 22
        radius: height / 2
        color: Theme.ivory
        border.color: Theme.goldDeep

        Row {
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    width: 7
                    height: 7
                    radius: width / 2
                    color: index === bubble.lit ? Theme.indigo : Theme.textMuted
                }
            }
        }
    }
}
