import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Stands in for the play buttons while the room cannot be played: a picture and a few words.
Well {
    id: panel

    required property string picture
    required property string heading
    property string detail: ""
    default property alias extra: column.data

    anchors.fill: parent
    color: Theme.ink

    Picture {
        id: art

        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        name: panel.picture
    }

    Column {
        id: column

        x: art.x + art.width + Theme.gap
        width: panel.width - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Heading { text: panel.heading; width: parent.width; elide: Text.ElideRight }
        Caption { text: panel.detail; visible: text !== ""; color: Theme.textMuted }
    }
}
