import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit

// One ranked player: the rank, the name and the figure ranked by. The player's own row is framed.
T.AbstractButton {
    id: node
    property bool keyFocus: false

    property bool own: false

    objectName: "recordRankingNode"
    focusPolicy: Qt.NoFocus
    implicitHeight: 56

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.bottomMargin: 4
        // Clear of the list's scroll bar.
        anchors.rightMargin: 12
        radius: Theme.radius
        color: Theme.row
        border.color: own ? Theme.gold : Theme.line
        border.width: own ? 2 : 1

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.rowHovered
            opacity: node.down ? 0.6 : 0
        }

        FitLabel {
            objectName: "rankText"
            x: Theme.gapSmall
            width: 56
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.ExtraBold
        }

        FitLabel {
            objectName: "mainName"
            x: 72
            // A wide figure takes room from the name rather than run over it.
            width: Math.min(parent.width - 150, pointText.x - Theme.gapSmall) - x
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Bold
        }

        Label {
            id: pointText

            objectName: "pointText"
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }

    FocusRing { shown: node.keyFocus; cornerRadius: Theme.radius }
}
