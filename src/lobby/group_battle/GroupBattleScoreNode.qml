import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One of the player's best scores. The frame is tinted for the game just played.
Item {
    Layout.fillWidth: true
    implicitHeight: 36

    Rectangle {
        id: flame

        objectName: "flame"

        property color tint: "white"
        readonly property bool lit: !Qt.colorEqual(tint, "white")

        anchors.fill: parent
        radius: Theme.radiusSmall
        color: lit ? tint : Theme.well
        border.color: lit ? Theme.gold : Theme.line
        border.width: lit ? 2 : 1
    }

    Label {
        objectName: "scoreText"
        anchors.centerIn: parent
        color: flame.lit ? Theme.textOnGold : Theme.text
        font.pixelSize: 24
        font.weight: Font.Bold
    }
}
