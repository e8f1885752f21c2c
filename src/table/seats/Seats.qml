import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Seat 0 is the user's, and the others follow counter-clockwise. Each lies at its name plate, which
// rests at the seat's place: close round the field in a tall window, and in a wide one spread to
// the left, the top and the right of the cloth, with the user's hand along the bottom.
Item {
    id: seats

    property bool countsShown: false

    // How far the side seats of a wide table lie from its middle: round the cloth, and no nearer
    // its edges than this inset.
    readonly property real sideReach: Math.min(width / 2 - 128, 480)

    // Where a seat rests. A seat moves away from it only while the players change seats.
    component Place: Item {}

    objectName: "seats"
    width: Stage.canvasWidth
    height: Theme.canvasHeight

    Place {
        x: Stage.landscape ? seats.width / 2 + seats.sideReach : 391
        y: Stage.landscape ? 372 : 306

        OpponentSeat { objectName: "seat1"; countShown: seats.countsShown; outward: 1 }
    }

    Place {
        x: seats.width / 2
        y: Stage.landscape ? 196 : 200

        OpponentSeat { objectName: "seat2"; countShown: seats.countsShown }
    }

    Place {
        x: Stage.landscape ? seats.width / 2 - seats.sideReach : 59
        y: Stage.landscape ? 372 : 306

        OpponentSeat { objectName: "seat3"; countShown: seats.countsShown }
    }

    Place {
        x: seats.width / 2
        y: Stage.landscape ? 768 : 772

        UserSeat { objectName: "seat0"; countShown: seats.countsShown }
    }
}
