import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One state that is in force: its emblem over its name. A new one flips into place.
Item {
    id: badge

    property alias picture: emblem.name

    readonly property var captions: ({
        "table/status_revolution": "革命中",
        "table/status_eleven_back": "11バック",
        "table/status_eleven_back_powerful": "強化11バック",
        "table/status_omen": "オーメン",
        "table/status_down_number": "ダウンナンバー"
    })

    width: 64
    height: width
    visible: false
    onPictureChanged: flipIn.restart()

    NumberAnimation {
        id: flipIn

        target: flip
        property: "xScale"
        from: 0.2
        to: 1
        duration: Theme.easeMs
        easing.type: Easing.OutBack
    }

    Light { width: 110; tint: Theme.gold; opacity: 0.55 }

    Picture {
        id: emblem

        anchors.fill: parent
        transform: Scale { id: flip; origin.x: emblem.width / 2 }
    }

    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 2
        color: Theme.ink
        border.color: Theme.goldDeep
        text: badge.captions[badge.picture] ?? ""
    }
}
