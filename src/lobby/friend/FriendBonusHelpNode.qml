import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One mission: its picture and what wins it.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 56
    radius: Theme.radius
    color: Theme.row
    border.color: Theme.line

    Picture { objectName: "bonusIcon"; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 44; height: width }

    FitLabel {
        objectName: "helpText"
        x: 62
        width: parent.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        font.weight: Font.Bold
    }
}
