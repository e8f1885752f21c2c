import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Captioned pictures in rows. The test sets the backdrop and the size of each picture.
Item {
    anchors.fill: parent

    Picture { objectName: "backdrop"; anchors.fill: parent }

    Flow {
        objectName: "cells"
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gapSmall
    }

    Template {
        objectName: "cell"

        Column {
            Picture { id: picture; objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                width: Math.max(picture.width, 66)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                font.pixelSize: 9
                text: picture.name.split("/").pop()
            }
        }
    }
}
