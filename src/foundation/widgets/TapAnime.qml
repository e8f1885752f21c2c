import QtQuick
import Diraraz.Kit

Item {
    anchors.fill: parent

    Template {
        objectName: "ripple"

        Picture {
            objectName: "tapAnime"
            width: 72
            height: 72
            name: "ripple"
            scale: 0.25 + 0.75 * Theme.easeOut(animator.progress)
            opacity: 1 - animator.progress

            ClipPlayer {
                id: animator

                objectName: "animator"
                unscaled: true

                Clip { name: "Spread"; length: Theme.rippleSeconds }
            }
        }
    }
}
