import QtQuick

// The ring round whatever the keys have reached: a bright line with a dark edge on either side, so
// that it shows on every ground. It stands just outside its parent.
Rectangle {
    property bool shown: false
    property real cornerRadius: Theme.radius
    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap - border.width
    visible: shown
    radius: cornerRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: Theme.focusEdge

    Rectangle {
        anchors.fill: parent
        anchors.margins: parent.border.width
        radius: parent.radius - parent.border.width
        color: "transparent"
        border.width: 3
        border.color: Theme.focus

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.border.width
            radius: parent.radius - parent.border.width
            color: "transparent"
            border.width: 1
            border.color: Theme.focusEdge
        }
    }
}
