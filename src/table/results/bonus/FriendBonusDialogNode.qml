import QtQuick
import Diraraz.Kit

// One player in the roulette. The light passes over it, and stays on it when it has won.
Item {
    id: node

    // Normal, and lit or won.
    property var textColor: [Theme.text, Theme.textOnGold]
    property int colorIndex: 0
    property int playerId: 0

    objectName: "bonusRow" + playerId
    width: parent ? parent.width : 0
    height: 52

    Rectangle {
        y: 3
        width: node.width
        height: node.height - 2 * y
        radius: Theme.radius
        color: Theme.row
        border.color: Theme.line

        Rectangle {
            objectName: "rouletteFrame"
            anchors.fill: parent
            visible: false
            radius: parent.radius
            color: Theme.goldPale
            border.color: Theme.ivory
            border.width: 2
        }

        Rectangle {
            objectName: "dicisionFrame"
            anchors.fill: parent
            visible: false
            radius: parent.radius
            border.color: Theme.ivory
            border.width: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.goldPale }
                GradientStop { position: 1; color: Theme.gold }
            }

            Badge {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "獲得"
            }
        }

        FitLabel {
            objectName: "nameText"
            x: 20
            width: parent.width - 2 * x - 56
            anchors.verticalCenter: parent.verticalCenter
            color: node.textColor[node.colorIndex]
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
    }
}
