import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Arrows that beckon. Each is a point at its tip, and comes from above unless it is turned.
Item {
    anchors.fill: parent

    Template {
        objectName: "arrow"

        Item {
            id: tip

            objectName: "tutorialArrow"

            Picture {
                x: -width / 2
                y: -height
                width: 32
                height: 32
                name: "pointer_arrow"

                SequentialAnimation on y {
                    running: tip.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: -38; duration: Theme.beckonMs; easing.type: Easing.OutQuad }
                    NumberAnimation { to: -31; duration: Theme.beckonMs; easing.type: Easing.InQuad }
                }
            }
        }
    }
}
