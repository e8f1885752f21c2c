import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

// One ranked player: the rank, the grade, the name and the figure ranked by. A tap shows the
// player's profile.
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
            width: 48
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.ExtraBold
        }

        Picture {
            objectName: "gradeImage"
            x: 58
            width: 36
            height: 36
            anchors.verticalCenter: parent.verticalCenter
        }

        FitLabel {
            objectName: "mainName"
            x: 102
            width: parent.width - x - 132
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Bold
        }

        FitLabel {
            objectName: "pointText"
            x: parent.width - width - Theme.margin
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            color: Theme.gold
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
    }

    FocusRing { shown: row.keyFocus; cornerRadius: Theme.radius }
}
