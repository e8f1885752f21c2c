import QtQuick
import QtQuick.Layouts
import Diraraz.Platform

// The sign of a wait. It turns only while it can be seen, so a hidden one costs nothing.
Item {
    id: spinner

    Layout.alignment: Qt.AlignCenter
    implicitWidth: 40
    implicitHeight: 40

    Picture {
        id: wheel

        anchors.fill: parent
        name: "icons/spinner"
        tint: Theme.gold
    }

    Timer {
        interval: Theme.spinStepMs
        repeat: true
        running: spinner.visible
        onTriggered: wheel.rotation = (wheel.rotation + 45) % 360
    }
}
