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
        anchors.fill: parent
        name: "icons/spinner"
        tint: Theme.gold

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: Theme.spinMs
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
