import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The middle of the table, where cards lie larger than in a hand, and the place off its left edge
// to which they flow.
Item {
    width: Stage.canvasWidth
    height: Theme.canvasHeight

    Template { objectName: "packTemplate"; CardPack {} }

    Item { objectName: "baContent"; x: parent.width / 2; y: Theme.fieldCenterY; scale: 1.3 }
    Item { objectName: "nagareContent"; x: -20; y: Theme.fieldCenterY + 50; rotation: -35 }
}
