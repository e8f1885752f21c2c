import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit

// One ranked player: the rank, the name and the best points. A tap shows the player's rules.
T.AbstractButton {
    id: row
    property bool keyFocus: false

    implicitHeight: 56
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.bottomMargin: 4
        // Clear of the list's scroll bar.
        anchors.rightMargin: 12
        radius: Theme.radius
        color: Theme.row
        border.color: row.hovered ? Theme.goldLine : Theme.line
        opacity: row.down ? 0.7 : 1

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
            width: parent.width - x - 140
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Bold
        }

        Label {
            objectName: "pointText"
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }

    FocusRing { shown: row.keyFocus; cornerRadius: Theme.radius }
}
