import QtQuick
import Diraraz.Platform

// Darkens and blocks everything under a dialog. It reaches past the sides of a portrait column to
// the edges of a wide canvas, which clips it.
Rectangle {
    anchors.fill: parent
    anchors.leftMargin: -Stage.canvasWidth
    anchors.rightMargin: -Stage.canvasWidth
    color: Theme.dimmer

    InputShield { anchors.fill: parent }
}
