import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One cell of a room's rules: an icon with its name, or two short lines.
Item {
    width: 93
    height: 56

    Column {
        objectName: "iconCell"
        anchors.centerIn: parent
        spacing: 1

        Picture { objectName: "image"; width: 34; height: 34; anchors.horizontalCenter: parent.horizontalCenter }
        Caption { objectName: "type0Text"; anchors.horizontalCenter: parent.horizontalCenter }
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
