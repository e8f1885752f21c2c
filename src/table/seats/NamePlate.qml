import QtQuick
import Diraraz.Kit

// The plate of a seat. It lights up in gold for the seat's turn.
Item {
    id: plate

    required property bool lit
    property real radius: Theme.radius

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -2 * (index + 1)
            radius: plate.radius - anchors.margins
            color: Theme.gold
            opacity: plate.lit ? 0.22 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }
        }
    }

    Panel {
        anchors.fill: parent
        radius: plate.radius
        border.color: plate.lit ? Theme.goldPale : Theme.bronze
        border.width: plate.lit ? 2 : 1
    }
}
