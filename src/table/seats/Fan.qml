import QtQuick
import Diraraz.Platform

// A hand of cards on an arc. The fan lies at the middle of an upright card.
Item {
    id: fan

    required property real radius
    required property real cardScale
    // In degrees: what all cards share, and the most from one card to the next.
    property real spread: 75
    property real rotateLimit: 14.5
    // How many shares of the spread a selected card takes.
    property real selectWide: 1
    // How far the hand sinks while it is not its turn.
    property real passDrop: 0
    // A fan that adjusts shifts and tilts with its size, this far when it is full.
    property bool adjusts: false
    property real xMax: 0
    property real rotateMax: -2
    property int count: 0

    objectName: "fan"

    Template {
        objectName: "slot"

        Item { Item { objectName: "cardPlace"; y: -fan.radius; scale: fan.cardScale } }
    }

    Item {
        objectName: "panel"

        Item { objectName: "slots"; y: fan.radius }
    }
}
