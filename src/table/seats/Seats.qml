import QtQuick
import Diraraz.Kit

// Seat 0 is the user's, and the others follow counter-clockwise. Each lies at its name plate.
Item {
    id: seats

    property bool countsShown: false

    objectName: "seats"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    OpponentSeat { objectName: "seat1"; x: 391; y: 306; countShown: seats.countsShown }
    OpponentSeat { objectName: "seat2"; x: 225; y: 200; countShown: seats.countsShown }
    OpponentSeat { objectName: "seat3"; x: 59; y: 306; countShown: seats.countsShown }
    UserSeat { objectName: "seat0"; x: 225; y: 772; countShown: seats.countsShown }
}
