import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../../table/card_watch"
import "../../../table/cards"
import "../../../table/effects"
import "../../../table/field"

// The field and its effects without the rest of the table: one hand, and one place for a logo.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    TableBackground { objectName: "background" }
    BoardIndicators { objectName: "indicators" }
    Field { objectName: "field" }
    Item { objectName: "hand"; x: 225; y: 670 }
    Item { objectName: "logoPlace"; x: 385; y: 260 }
    Button { objectName: "watch"; x: 300; y: 60; text: "残り" }
    CutIns { objectName: "cutIns" }
    Template { objectName: "card"; CardView {} }
    Template { objectName: "watchDialog"; CardWatchDialog {} }
}
