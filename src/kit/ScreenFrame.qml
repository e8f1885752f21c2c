import QtQuick
import Diraraz.Platform

// The ground of a scene. Children are placed on the whole canvas; those that are not dialogs keep
// within `area`, which leaves the top strip to the banner.
Item {
    property alias background: picture.name
    readonly property alias area: area

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Picture {
        id: picture

        anchors.fill: parent
        name: "backgrounds/menu"
        fit: Picture.Cover
    }

    Rectangle {
        width: parent.width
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
