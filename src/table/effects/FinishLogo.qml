import QtQuick
import Diraraz.Platform

// The rank that a seat shows once its player has gone out. While "Land" plays it waits for the
// cut-in to arrive.
Item {
    id: logo

    property int job: 0

    width: 120
    height: 60
    visible: false

    ClipPlayer {
        id: player

        objectName: "animator"

        Clip { name: "Land"; length: 0.9 }
    }

    Picture {
        objectName: "finishLogoImage"
        anchors.fill: parent
        visible: player.clip === "" || player.progress === 1
        name: "logos/finish_" + logo.job
    }
}
