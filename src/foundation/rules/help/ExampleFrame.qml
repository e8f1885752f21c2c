import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// A patch of felt with its children side by side, and a note under them.
Rectangle {
    id: frame

    default property alias figures: row.data
    property alias note: noteLabel.text
    // The example shows what may not be done.
    property bool refused: false

    Layout.fillWidth: true
    implicitHeight: noteLabel.y + noteLabel.height + Theme.gapSmall + 2
    radius: Theme.radiusSmall
    color: Qt.darker(refused ? Theme.crimson : Theme.felt, refused ? 1.6 : 1.1)
    border.color: Theme.line

    Row {
        id: row

        y: Theme.gapSmall + 4
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Paragraph {
        id: noteLabel

        x: Theme.gapSmall
        y: row.y + row.height + Theme.gapSmall
        width: parent.width - 2 * x
        centered: true
        color: frame.refused ? Theme.warning : Theme.goldPale
        font.pixelSize: Theme.bodySize - 1
    }
}
