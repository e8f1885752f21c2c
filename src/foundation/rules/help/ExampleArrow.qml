import QtQuick
import Diraraz.Kit

// Leads from one figure of an example to the next.
Item {
    width: 26

    Picture {
        anchors.centerIn: parent
        width: 18
        height: 18
        name: "icons/forward"
        tint: Theme.gold
    }
}
