import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One playing card. A table holds 54 of them, so it is kept to a few items.
Item {
    id: card

    property alias picture: side.name
    property alias cover: cover.name
    property bool selected: false
    // The arrow keys have brought the focus here.
    property bool keyFocus: false
    // Falls to 0 and rises again as the card flips.
    property alias breadth: flip.xScale

    width: 64
    height: 90
    transform: Scale { id: flip; origin.x: card.width / 2 }

    // A shadow that parts the card from the one under it, or the glow of a selected card.
    Picture {
        x: -6
        y: -6
        width: 76
        height: 102
        name: card.selected ? "table/card_glow" : "table/card_shadow"
    }

    Picture { id: side; width: card.width; height: card.height }
    Picture { id: cover; width: card.width; height: card.height }
    // Only the card that has the keys' focus builds its marks.
    Loader {
        anchors.fill: parent
        active: card.keyFocus
        sourceComponent: Item {
            FocusRing { shown: true; cornerRadius: 5 }

            // The neighbour hides most of the ring, but nothing covers the place above the index.
            Picture {
                y: -27
                width: 22
                height: 22
                name: "table/card_focus_mark"
                tint: Theme.focus
            }
        }
    }

    // Where an arrow points: no neighbour in a hand covers the index.
    Item { objectName: "aboveIndex"; x: 11; y: -2 }
    // The rank and the suit in the top left corner, which a hand leaves in sight.
    Item { objectName: "index"; x: 3; y: 4; width: 15; height: 32 }

    // A raised card still takes a press on the place that it rose from.
    PointerArea {
        objectName: "touch"
        width: card.width
        height: card.height + (card.selected ? 15 : 0)
        visible: false
    }
}
