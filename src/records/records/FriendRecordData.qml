import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One player of a past friend game: the name and the points. A row that no player filled takes no
// room, so a game of fewer players leaves no gap.
Item {
    Layout.fillWidth: true
    implicitHeight: 40
    visible: points.text !== ""

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: "transparent"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            FitLabel { objectName: "nameText"; Layout.fillWidth: true; font.weight: Font.Bold }
            Label {
                id: points

                objectName: "pointNumText"
                font.pixelSize: Theme.headingSize
                font.weight: Font.Bold
            }
        }
    }
}
