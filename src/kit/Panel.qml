import QtQuick

// A plate of indigo lacquer. An `ornate` one has the double gold rim of a dialog.
Rectangle {
    id: panel

    property bool ornate: false

    radius: ornate ? Theme.radiusLarge : Theme.radius
    color: Theme.ink
    border.color: ornate ? Theme.goldDeep : Theme.bronze
    border.width: ornate ? 2 : 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: panel.border.width + 1
        radius: panel.radius - anchors.margins
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.indigo }
            GradientStop { position: 1; color: Theme.ink }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        visible: panel.ornate
        radius: panel.radius - anchors.margins
        color: "transparent"
        border.color: Theme.goldLine
    }
}
