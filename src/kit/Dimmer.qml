import QtQuick

// Darkens and blocks everything under a dialog.
Rectangle {
    anchors.fill: parent
    color: Theme.dimmer

    InputShield { anchors.fill: parent }
}
