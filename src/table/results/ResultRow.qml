import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../effects"

// One player in a result: rank, name and points. `details` go under the name, and `figures` before
// the points. The user's row is rimmed in gold and drawn over the others.
Item {
    id: row

    property int playerId: 0
    property bool isUser: false
    property bool counting: false
    property alias details: detailRow.data
    property alias figures: figureRow.data
    readonly property alias plate: plate

    objectName: "row" + playerId
    width: Theme.dialogWidth - 2 * (Theme.margin - 2)
    height: Theme.resultRowHeight
    z: isUser ? 1 : 0

    Rectangle {
        id: plate

        y: 3
        width: row.width
        height: row.height - 2 * y
        radius: Theme.radius
        color: row.isUser ? Theme.indigoLight : Theme.row
        border.color: row.isUser ? Theme.gold : Theme.line
        border.width: row.isUser ? 2 : 1

        // The emblem is in full colour, so the tint goes to the light behind it.
        Item {
            property alias name: emblem.name
            property alias tint: halo.tint

            objectName: "rankImage"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: width

            Light { id: halo; width: 76; opacity: row.isUser ? 0.9 : 0.25 }
            Picture { id: emblem; anchors.fill: parent }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 64
            anchors.rightMargin: Theme.gap
            spacing: Theme.gapSmall

            Picture {
                objectName: "gradeImage"
                implicitWidth: 34
                implicitHeight: 34
                visible: name !== ""
            }

            Column {
                Layout.fillWidth: true

                FitLabel {
                    objectName: "nameText"
                    width: parent.width
                    height: 24
                    font.pixelSize: Theme.buttonSize
                    font.weight: Font.Bold
                }

                Row { id: detailRow; spacing: 4 }
            }

            Row { id: figureRow }

            FitLabel {
                objectName: "pointText"
                Layout.preferredWidth: 56
                color: row.isUser || row.counting ? Theme.goldPale : Theme.text
                font.pixelSize: Theme.titleSize + 3
                font.weight: Font.ExtraBold
                horizontalAlignment: Text.AlignRight
                transformOrigin: Item.Right
                scale: row.counting ? 1.15 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
            }

            Caption { Layout.leftMargin: -3; Layout.topMargin: 9; text: "pt" }
        }

        Badge { objectName: "userObje"; x: -8; y: -8; visible: row.isUser; skin: "primary"; text: "YOU" }
    }
}
