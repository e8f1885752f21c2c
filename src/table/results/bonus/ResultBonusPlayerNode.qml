import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One player's place and record in a mission. A winner's line is marked with the points won.
Item {
    id: line

    property int bonusPoint: 0
    readonly property bool won: bonusPoint > 0

    width: parent ? parent.width : 0
    height: 28

    Rectangle {
        objectName: "bonusPointFrame"
        anchors.fill: parent
        visible: line.won
        radius: Theme.radiusSmall
        color: Qt.darker(Theme.crimson, 1.2)
        border.color: Theme.goldDeep
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 10
        spacing: 8

        Label {
            objectName: "rankText"
            Layout.preferredWidth: 32
            color: line.won ? Theme.gold : Theme.textMuted
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
        }

        FitLabel { objectName: "nameText"; Layout.fillWidth: true }
        Badge { visible: line.won; implicitHeight: 20; text: `+${line.bonusPoint}pt`; skin: "primary" }

        Label {
            objectName: "recordText"
            Layout.minimumWidth: 68
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignRight
        }
    }
}
