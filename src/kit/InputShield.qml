import QtQuick

// Keeps clicks, hover and the wheel from whatever lies beneath.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
