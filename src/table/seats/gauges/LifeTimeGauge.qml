import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The time that a player has left: the turn's own in green, the reserve in gold and in figures.
// Boxes, not rounded rectangles, so that no seam runs through the bar at scales that are not whole.
Box {
    id: gauge

    component Fill: Box {
        property real fill: 0

        x: 5
        y: (gauge.height - height) / 2
        width: fill * (time.x - 2 * x)
        height: 8
        radius: height / 2
    }

    width: parent ? parent.width : 0
    height: 18
    visible: false
    radius: height / 2
    color: Theme.night
    border.color: Theme.bronze

    Fill { objectName: "turn"; color: Theme.jade }
    Fill { objectName: "reserve"; color: Theme.gold }

    Label {
        id: time

        objectName: "time"
        x: gauge.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        font.pixelSize: Theme.smallestSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignRight
    }

    Badge {
        objectName: "timeUp"
        x: gauge.width - width
        y: -height - 2
        visible: false
        skin: "positive"
    }
}
