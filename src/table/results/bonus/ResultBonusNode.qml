import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One mission: what it asked for, over a line for each player.
Well {
    Layout.fillWidth: true
    implicitHeight: lines.y + lines.implicitHeight + 8

    Picture { objectName: "iconImage"; x: 8; y: 6; width: 36; height: width }

    FitLabel {
        objectName: "helpText"
        x: 52
        y: 6
        width: parent.width - x - 8
        height: 36
        color: Theme.gold
        font.weight: Font.Bold
    }

    Column { id: lines; objectName: "lines"; x: 8; y: 46; width: parent.width - 2 * x; spacing: 2 }
}
