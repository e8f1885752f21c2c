import QtQuick
import Diraraz.Kit
import "../../economy/stamps"

// Every stamp, moving, on the felt of the table.
Rectangle {
    anchors.fill: parent
    color: Theme.felt

    Flow {
        objectName: "cells"
        anchors.fill: parent
        anchors.margins: 4
        anchors.topMargin: Theme.bannerHeight
        spacing: 2
    }

    Template { objectName: "cell"; StampEffect { width: 72; height: 72 } }
}
