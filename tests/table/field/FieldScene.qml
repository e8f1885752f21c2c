import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../../table/card_watch"
import "../../../table/cards"
import "../../../table/effects"
import "../../../table/field"

// The field and its effects without the rest of the table: one hand, and one place for a logo.
// It spans the canvas as the table does, and keeps the hand and the logo's place where the table's
// middle puts them.
Item {
    id: scene

    width: Stage.canvasWidth
    height: Theme.canvasHeight

    TableBackground { objectName: "background" }
    BoardIndicators { objectName: "indicators" }
    Field { objectName: "field" }
    Item { objectName: "hand"; x: scene.width / 2; y: 670 }
    Item { objectName: "logoPlace"; x: scene.width / 2 + 160; y: 260 }
    Button { objectName: "watch"; x: scene.width / 2 + 75; y: 60; text: "残り" }
    CutIns { objectName: "cutIns" }
    Template { objectName: "card"; CardView {} }
    Template { objectName: "watchDialog"; CardWatchDialog {} }
}
