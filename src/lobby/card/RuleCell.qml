import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One cell of a room's rules: an icon with its name, or two short lines.
Item {
    id: cell

    // A wide card's cells are larger: the grid tells their size.
    readonly property bool large: !!parent && parent.cellHeight > 56

    width: parent && parent.cellWidth ? parent.cellWidth : 93
    height: parent && parent.cellHeight ? parent.cellHeight : 56

    Column {
        objectName: "iconCell"
        anchors.centerIn: parent
        spacing: 1

        Picture { objectName: "image"; width: cell.large ? 48 : 34; height: width; anchors.horizontalCenter: parent.horizontalCenter }
        Caption {
            objectName: "type0Text"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: cell.large ? Theme.compactSize : Theme.captionSize
        }
    }

    Column {
        objectName: "textCell"
        anchors.centerIn: parent
        spacing: 1
        visible: false

        Caption { objectName: "type1Text0"; horizontalAlignment: Text.AlignHCenter; anchors.horizontalCenter: parent.horizontalCenter; lineHeight: 0.85; color: Theme.goldPale; font.pixelSize: Theme.smallestSize }
        Caption { objectName: "type1Text1"; horizontalAlignment: Text.AlignHCenter; anchors.horizontalCenter: parent.horizontalCenter; lineHeight: 0.85; color: Theme.goldPale; font.pixelSize: Theme.smallestSize }
    }
}
