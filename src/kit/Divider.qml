import QtQuick
import QtQuick.Layouts

// A gold hairline between two groups.
Rectangle {
    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 1
    color: Theme.goldLine
}
