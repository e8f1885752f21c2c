import QtQuick
import QtQuick.Layouts

// A gauge, filled from the left by `fill` (0 to 1).
Well {
    id: bar

    property real fill: 0
    property string skin: "primary"

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 14
    radius: height / 2

    Rectangle {
        x: 2
        y: 2
        width: Math.max(height, (bar.width - 2 * x) * Math.min(1, bar.fill))
        height: bar.height - 2 * y
        visible: bar.fill > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.skins[bar.skin].top }
            GradientStop { position: 1; color: Theme.skins[bar.skin].bottom }
        }
    }
}
