import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A computer's or a remote player's seat: a small fan of backs behind the name plate.
Seat {
    id: seat

    property bool thinking: false
    property bool away: false
    property bool muteShown: false
    property string muteIcon: ""
    // The side of the plate that faces the table's edge, -1 left or 1 right. A wide table puts the
    // stamp switch there and a received stamp on the other side, so that neither reaches the round
    // above the top seat nor covers the player's face, cards or rank.
    property int outward: -1

    readonly property bool besidePlate: Stage.landscape
    readonly property real plateHalf: 54

    // A wide table has room to show its players a little larger.
    scale: Stage.landscape ? 1.15 : 1

    Fan {
        y: -50
        radius: 46
        cardScale: 0.5
        spread: 84
        passDrop: 8
        adjusts: true
        xMax: 2
    }

    NamePlate {
        objectName: "plate"
        x: -width / 2
        y: -26
        width: 108
        height: 52
        visible: seat.seated
        lit: seat.myTurn

        // The finish logo takes over from the rank, and the face moves under it.
        Picture {
            x: seat.finished ? (parent.width - width) / 2 : 2
            y: -12
            width: 42
            height: 42
            name: seat.avatar

            Behavior on x { NumberAnimation { duration: Theme.easeMs } }
        }

        JobLabel {
            x: 48
            y: 4
            visible: !seat.finished
            text: seat.job
            jobIndex: seat.jobIndex
        }

        FitLabel {
            x: 5
            y: 28
            width: parent.width - 2 * x
            height: 20
            text: seat.away ? "離席中" : seat.playerName
            color: seat.away ? Theme.warning : Theme.text
            elide: Text.ElideRight
            // A name of as many wide letters as a player may type still fits.
            minimumPixelSize: 9
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The count turns red when the player is about to go out.
    Badge {
        objectName: "count"
        x: 54 - width
        y: -48
        width: 30
        height: 24
        visible: seat.countShown && !seat.finished
        skin: Number(seat.point) <= 2 ? "danger" : "bt_5_2"
        text: seat.point
    }

    ThinkingDots { y: -60; visible: seat.thinking && seat.myTurn }
    SeatMarker { y: -64; shown: seat.passed && !seat.finished; text: "パス" }
    SeatMarker { y: -64; shown: seat.skipped && !seat.finished; text: "スキップ"; skin: "danger" }
    Item { objectName: "finishLogoPlace"; y: -64; scale: 0.95 }
    Item { objectName: "gaugePlace0"; x: -width / 2; y: 29; width: 108 }
    Item {
        objectName: "stampPlace"
        x: seat.besidePlate ? -seat.outward * (seat.plateHalf + 48) : 0
        y: seat.besidePlate ? 0 : -56
    }

    Item {
        objectName: "muteButton"
        x: !seat.besidePlate ? -60
           : seat.outward < 0 ? -seat.plateHalf - 6 - width : seat.plateHalf + 6
        y: seat.besidePlate ? -height / 2 : -98
        width: Theme.touchSize
        height: Theme.touchSize
        visible: seat.muteShown && !seat.passed && !seat.skipped

        signal clicked

        // A round well, so that the switch reads as a button and not as a stamp.
        Rectangle {
            anchors.centerIn: parent
            width: 38
            height: 38
            radius: width / 2
            color: Theme.well
            border.color: Theme.goldLine
            border.width: 1.5
        }

        Picture { anchors.centerIn: parent; width: 26; height: 26; name: seat.muteIcon }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    ClipPlayer {
        id: muteAnimator

        objectName: "muteAnimator"

        Clip { name: "Show"; length: 1.5 }
    }

    // Under the plate and its gauge, clear of the card count and of the name that says who is away.
    Badge {
        objectName: "muteMessage"
        x: -width / 2
        y: 50
        visible: muteAnimator.clip !== "" && muteAnimator.progress < 1
        opacity: Math.min(1, 6 * (1 - muteAnimator.progress))
        skin: "secondary"
    }
}
