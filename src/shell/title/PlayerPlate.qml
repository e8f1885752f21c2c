import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The player's portrait and name.
Item {
    implicitWidth: 182
    implicitHeight: Theme.touchSize

    Well {
        anchors.fill: parent
        anchors.margins: 5
        radius: height / 2
        border.color: Theme.goldLine
    }

    Picture { id: portrait; width: height; height: parent.height; name: "avatars/player" }

    FitLabel {
        objectName: "userName"
        x: portrait.width + Theme.gapSmall
        width: parent.width - x - Theme.gap - 2
        height: parent.height
        font.weight: Font.Bold
    }
}
