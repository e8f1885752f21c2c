import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One player in a result: emblem, name over `details`, and points. The user's plate is rimmed in
// gold, and the winner's turns crimson as `glory` runs from 0 to 1.
Item {
    id: row

    property int playerId: 0
    property bool isUser: false
    property bool isWinner: false
    property real glory: 1
    property alias details: detailRow.data
    readonly property alias plate: plate
    readonly property alias emblem: emblem
    readonly property alias points: points

    objectName: "row" + playerId
    width: parent ? parent.width : 0
    height: Theme.resultRowHeight

    // Boxes, drawn whole: rounded rectangles show seams at scales that are not whole.
    Box {
        id: plate

        y: 3
        width: row.width
        height: row.height - 2 * y
        radius: Theme.radius
        color: row.isUser ? Theme.indigoLight : Theme.row

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            opacity: row.isWinner ? row.glory : 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.lighter(Theme.crimson, 1.3) }
                GradientStop { position: 1; color: Qt.darker(Theme.crimson, 2.2) }
            }
        }

        Box {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: row.isUser ? Theme.gold : Theme.line
            border.width: row.isUser ? 2 : 1
        }

        // The emblem keeps its colours, or silver would pass for gold: the tint is its halo's.
        Item {
            id: emblem

            property alias name: rank.name
            property alias tint: halo.tint

            objectName: "rankImage"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: width

            Light { id: halo; width: 76; opacity: row.isUser ? 0.7 : 0.22 }
            Picture { id: rank; anchors.fill: parent }
        }

        RowLayout {
            id: nameRow

            x: 74
            y: detailRow.implicitWidth > 0 ? 5 : (parent.height - height) / 2
            width: points.x - x - Theme.gapSmall
            height: 30
            spacing: 4

            Picture { objectName: "gradeImage"; implicitWidth: 30; implicitHeight: 30; visible: name !== "" }

            FitLabel {
                objectName: "nameText"
                Layout.fillWidth: true
                font.pixelSize: Theme.headingSize
                font.weight: Font.Bold
            }
        }

        RowLayout {
            id: detailRow

            x: nameRow.x
            y: 34
            height: 24
            spacing: Theme.gapSmall

            Badge { objectName: "userObje"; visible: row.isUser; implicitHeight: 20; text: "あなた"; skin: "primary" }
        }

        Row {
            id: points

            x: parent.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            transformOrigin: Item.Right

            Label {
                id: figure

                objectName: "pointText"
                color: row.isWinner && row.glory > 0.5 ? Theme.goldPale : Theme.text
                font.pixelSize: Theme.titleSize + 5
                font.weight: Font.Black
            }

            Caption { anchors.baseline: figure.baseline; text: "pt" }
        }
    }
}
