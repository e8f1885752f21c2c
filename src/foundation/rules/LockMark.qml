import QtQuick
import Diraraz.Kit

// Marks what the score-attack event has fixed.
Rectangle {
    width: 26
    height: 26
    radius: width / 2
    color: Theme.night
    border.color: Theme.gold

    Picture { anchors.centerIn: parent; width: 16; height: 16; name: "icons/lock"; tint: Theme.gold }
}
