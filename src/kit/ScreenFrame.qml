import QtQuick
import Diraraz.Platform

// The ground of a scene: a portrait column, which a wide canvas holds in its middle. Children are
// placed on the column; those that are not dialogs keep within `area`, which leaves the top strip
// to the banner. The ground and the strip reach across the whole canvas. A screen with a landscape
// layout of its own sets `spread`: in a landscape window the frame, and so `area`, is then the
// whole canvas.
Item {
    id: frame

    property alias background: picture.name
    property bool spread: false
    readonly property alias area: area
    // How far the canvas reaches past each side of the column.
    readonly property real bleed: Math.max(0, (Stage.canvasWidth - width) / 2)

    width: spread && Stage.landscape ? Stage.canvasWidth : Theme.canvasWidth
    height: Theme.canvasHeight

    Picture {
        id: picture

        x: -frame.bleed
        width: parent.width + 2 * frame.bleed
        height: parent.height
        name: "backgrounds/menu"
        fit: Picture.Cover
    }

    Rectangle {
        x: -frame.bleed
        width: parent.width + 2 * frame.bleed
        height: Theme.bannerHeight
        color: Theme.well

        Divider { y: parent.height - height; width: parent.width }
    }

    Item {
        id: area

        anchors.fill: parent
        anchors.topMargin: Theme.bannerHeight
    }
}
