import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The user's seat, from the top: the buttons, the hand and the name plate. In a wide window the
// hand spreads flat along the bottom, and the buttons stand in a column to its right.
Seat {
    id: seat

    property string passInfo: ""
    property int lifeTimeType: 0

    readonly property bool wide: Stage.landscape
    // The wide layout: the buttons' column keeps this far in from the right edge at the most, and
    // the hand keeps clear of it and of as much on the left. A narrow window's column is slimmer,
    // so that a long hand keeps the room to show each card's index.
    readonly property bool narrow: Stage.canvasWidth < 1100
    readonly property real buttonsWidth: narrow ? 128 : 156
    readonly property real buttonsReach: Stage.canvasWidth / 2 - buttonsWidth - (narrow ? 12 : 24)
    readonly property real handReach: buttonsReach - 14
    // The column stands just right of where the last card of the round's largest hand ends, and
    // never over the turn's gauge on the plate: it keeps its place as the hand shrinks, and a
    // selection never moves it.
    readonly property real buttonsX: Math.min(buttonsReach, Math.max(gauge.width / 2,
                                              handRight(Math.max(fan.count, roundHandCount))) + 16)

    // The wide hand's shape for a count of cards. Its cards are as large as still leaves the index
    // of each in sight, and they stand apart up to about three quarters of a card.
    function cardScale(count) {
        return Math.min(count <= 16 ? 1.18 : count <= 21 ? 1.08 : 1,
                        2 * handReach / (64 + fan.indexWidth * count))
    }
    function spread(cardWidth) { return 2 * (handReach - cardWidth / 2) / fan.radius * 180 / Math.PI }
    function rotateLimit(cardWidth) { return 0.72 * cardWidth / fan.radius * 180 / Math.PI }
    // The angle of the last card.
    function lastAngle(count, cardWidth) {
        return (count - 1) / 2 * Math.min(spread(cardWidth) / count, rotateLimit(cardWidth))
    }
    // Where the last card ends, its corner leaning out beyond its width by its tilt.
    function handRight(count) {
        const cardWidth = 64 * cardScale(count)
        const angle = lastAngle(count, cardWidth) * Math.PI / 180
        return fan.radius * Math.sin(angle) + cardWidth / 2 + 45 * cardWidth / 64 * Math.sin(angle)
    }

    // Every button has a place of its own, so that a double click never lands on another.
    component ActionButton: Button {
        required property int row

        x: seat.wide ? seat.buttonsX : portraitX
        y: seat.wide ? -214 + 62 * row : -232
        width: seat.wide ? seat.buttonsWidth : portraitWidth
        height: 54
        visible: false
        font.pixelSize: Theme.headingSize

        property real portraitX
        property real portraitWidth
    }

    component GaugePlace: Item {
        required property int type

        objectName: "gaugePlace" + type
        x: -width / 2
    }

    Picture {
        x: -width / 2
        y: -190
        width: Stage.canvasWidth
        height: 218
        name: "table/turn_light"
        fit: Picture.Stretch
        opacity: seat.myTurn ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.easeMs } }
    }

    ActionButton {
        objectName: "resetButton"
        row: 2
        portraitX: -211
        portraitWidth: 118
        text: "選択解除"
    }

    ActionButton {
        objectName: "passButton"
        row: 1
        portraitX: -65
        portraitWidth: 130
        text: "パス"
        shortcut: "P"
    }

    ActionButton {
        objectName: "pushButton"
        row: 0
        portraitX: 77
        portraitWidth: 134
        skin: "primary"
        font.pixelSize: Theme.titleSize
    }

    // A wide hand lies nearly flat (above); a tall hand keeps its cards at 0.9 on a fixed arc.
    Fan {
        id: fan

        readonly property real cardWidth: 64 * cardScale
        // What of a card's width its index takes, and the shadow of the next card before it, with
        // room to spare for the cards' tilt: a card steps at least this far, and a hand of this
        // many steps spans the hand's reach.
        readonly property real indexWidth: 27 + 102 * seat.handReach / radius

        y: -94
        radius: seat.wide ? 12000 : 760
        cardScale: seat.wide ? seat.cardScale(fan.count) : 0.9
        spread: seat.wide ? seat.spread(cardWidth) : 28.6
        rotateLimit: seat.wide ? seat.rotateLimit(cardWidth) : 3.4
        passDrop: 14
    }

    NamePlate {
        id: plate

        objectName: "plate"
        x: -width / 2
        y: -23
        width: 434
        height: 46
        radius: height / 2
        visible: seat.seated
        lit: seat.myTurn

        InputShield { anchors.fill: parent }
        Picture { x: -2; y: -3; width: 52; height: 52; name: seat.avatar }

        JobLabel {
            x: 58
            y: 3
            visible: !seat.finished
            text: seat.job
            jobIndex: seat.jobIndex
            font.pixelSize: Theme.captionSize
        }

        FitLabel {
            x: 58
            y: seat.finished ? 11 : 19
            width: 120
            text: seat.playerName
            elide: Text.ElideRight
            font.weight: Font.Bold
        }

        Row {
            x: parent.width - width - 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            visible: seat.countShown && !seat.finished

            Caption { anchors.baseline: countLabel.baseline; text: "残り" }

            Label {
                id: countLabel

                text: seat.point
                font.pixelSize: Theme.titleSize
                font.weight: Font.ExtraBold
            }

            Caption { anchors.baseline: countLabel.baseline; text: "枚" }
        }
    }

    SeatMarker { x: 36; shown: seat.myTurn; text: "あなたの番"; skin: "primary" }
    SeatMarker { x: 36; shown: seat.passed && !seat.finished; text: "パス" }
    SeatMarker { x: 36; shown: seat.skipped && !seat.finished; text: "スキップ"; skin: "danger" }
    Item { objectName: "finishLogoPlace"; y: -90; scale: 1.8 }
    Item { objectName: "stampPlace"; x: -160; y: -70 }

    Badge {
        x: -width / 2
        y: -174
        visible: seat.passInfo !== ""
        skin: "secondary"
        text: seat.passInfo
    }

    // One gauge at a time: on the name plate, under the prompt, or under the bomber's numbers. A
    // wide hand reaches down to the plate, so there the plate's gauge stands left of the plate.
    GaugePlace {
        id: gauge

        type: 0
        x: seat.wide ? -plate.width / 2 - width - 16 : -width / 2
        y: seat.wide ? -9 : -44
        width: seat.wide ? Math.min(300, Stage.canvasWidth / 2 - plate.width / 2 - 28) : 300
        visible: type === seat.lifeTimeType
    }
    GaugePlace { type: 1; y: -298; width: 340; visible: type === seat.lifeTimeType }
    GaugePlace { type: 2; y: -255; width: 400; visible: type === seat.lifeTimeType }

    Item { objectName: "liftedCards"; scale: 1.18 }
}
