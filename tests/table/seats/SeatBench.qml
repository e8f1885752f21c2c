import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../../foundation/dialogs"
import "../../../table/cards"
import "../../../table/seats"
import "../../../table/seats/twelve_bomber"

ScreenFrame {
    background: "backgrounds/table"

    Template { objectName: "card"; CardView {} }
    Item { objectName: "field"; x: 225; y: 365 }
    Seats {}
    NotificationDialog { objectName: "notification"; centerY: 400 }
    SeatDialogs {}
    TwelveBomberResultDialog { objectName: "bomberResult" }
}
