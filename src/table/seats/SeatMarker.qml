import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A word that pops up at a seat, centred on its position.
Item {
    id: marker

    required property bool shown
    property alias text: label.text
    property string skin: "secondary"

    visible: shown
    scale: shown ? 1 : 0.4

    Behavior on scale {
        NumberAnimation { duration: Theme.easeMs; easing.type: Easing.OutBack }
    }

    Box {
        anchors.centerIn: parent
        width: Math.max(72, label.implicitWidth + 24)
        height: 30
        radius: height / 2
        color: Theme.skins[marker.skin].top
        border.color: Theme.skins[marker.skin].text
        border.width: marker.skin === "primary" ? 0 : 2

        Label {
            id: label

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -0.5
            color: Theme.skins[marker.skin].text
            font.weight: Font.ExtraBold
        }
    }
}
