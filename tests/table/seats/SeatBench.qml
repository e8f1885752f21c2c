import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../../foundation/dialogs"
import "../../../table/cards"
import "../../../table/seats"
import "../../../table/seats/twelve_bomber"

// The seats across the canvas, as the table lays them, with its dialogs in a column at the middle.
ScreenFrame {
    id: bench

    width: Stage.canvasWidth
    background: Stage.landscape ? "backgrounds/table_wide" : "backgrounds/table"

    Template { objectName: "card"; CardView {} }
    Item { objectName: "field"; x: bench.width / 2; y: Theme.fieldCenterY }
    Seats {}
    NotificationDialog {
        objectName: "notification"
        x: (bench.width - width) / 2
        centerY: 400
    }
    SeatDialogs { x: (bench.width - width) / 2 }
    TwelveBomberResultDialog { objectName: "bomberResult"; x: (bench.width - width) / 2 }
}
