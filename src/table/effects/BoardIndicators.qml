import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The signs round the field that say what is in force. They lie under the cards.
Item {
    width: Stage.canvasWidth
    height: Theme.canvasHeight

    Item {
        x: parent.width / 2
        y: Theme.fieldCenterY

        OrderRing { objectName: "normalOrder"; anchors.centerIn: parent }
        OrderRing { objectName: "reverseOrder"; anchors.centerIn: parent; reversed: true }
    }

    // Either side of the field: near the edges of a tall table, and in from the side seats of a wide one.
    StatusBadge {
        objectName: "statusBadge"
        x: Stage.landscape ? parent.width / 2 - 300 : 28
        y: 386
    }

    Indicator {
        objectName: "stairs"
        x: Stage.landscape ? parent.width / 2 + 300 - width : parent.width - 28 - width
        y: 386
        width: 64
        height: width

        Light { width: 110; tint: Theme.gold; opacity: 0.55 }
        Picture { anchors.fill: parent; name: "table/stairs" }
    }

    BindPanel { objectName: "boundRoot"; anchors.horizontalCenter: parent.horizontalCenter; y: 476 }
}
