import QtQuick
import QtQuick.Templates as T

// A slim vertical bar that shows whenever there is something to scroll to.
T.ScrollBar {
    id: bar

    implicitWidth: 10
    padding: 3
    minimumSize: 0.08
    visible: size > 0 && size < 0.999
    hoverEnabled: true
    contentItem: Rectangle {
        radius: width / 2
        color: Theme.goldDeep
        opacity: bar.pressed || bar.hovered ? 1 : 0.6
    }
}
