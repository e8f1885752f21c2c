import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The user's seat, from the top: the buttons, the hand and the name plate.
Seat {
    id: seat

    property string passInfo: ""
    property int lifeTimeType: 0

    // Every button has a place of its own, so that a double click never lands on another.
    component ActionButton: Button {
        y: -232
        height: 54
        visible: false
        font.pixelSize: Theme.headingSize
    }

    component GaugePlace: Item {
        required property int type

        objectName: "gaugePlace" + type
        x: -width / 2
    }

    Picture {
        x: -width / 2
        y: -190
        width: Theme.canvasWidth
        height: 218
        name: "table/turn_light"
        fit: Picture.Stretch
        opacity: seat.myTurn ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.easeMs } }
    }

    ActionButton { objectName: "resetButton"; x: -211; width: 118; text: "選択解除" }
    ActionButton { objectName: "passButton"; x: -65; width: 130; text: "パス"; shortcut: "P" }

    ActionButton {
        objectName: "pushButton"
        x: 77
        width: 134
        skin: "primary"
        font.pixelSize: Theme.titleSize
    }

    // The cards are as large as still leaves the index of each in sight.
    Fan {
        y: -94
        radius: 760
        cardScale: count <= 16 ? 1.18 : count <= 21 ? 1.08 : count <= 28 ? 1 : 0.9
        spread: count <= 28 ? 27.8 : 28.6
        rotateLimit: 3.4
        passDrop: 14

        Behavior on cardScale { NumberAnimation { duration: Theme.easeMs } }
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

            Caption { anchors.baseline: count.baseline; text: "残り" }

            Label {
                id: count

                text: seat.point
                font.pixelSize: Theme.titleSize
                font.weight: Font.ExtraBold
            }

            Caption { anchors.baseline: count.baseline; text: "枚" }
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

    // One gauge at a time: on the name plate, under the prompt, or under the bomber's numbers.
    GaugePlace { type: 0; y: -44; width: 300; visible: type === seat.lifeTimeType }
    GaugePlace { type: 1; y: -298; width: 340; visible: type === seat.lifeTimeType }
    GaugePlace { type: 2; y: -255; width: 400; visible: type === seat.lifeTimeType }

    Item { objectName: "liftedCards"; scale: 1.18 }
}
