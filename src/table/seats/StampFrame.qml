import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../economy/stamps"

// A stamp that another player has sent, over the seat for a moment. It pops up, bobs and fades.
Item {
    id: frame

    objectName: "stampFrame"
    visible: false

    ClipPlayer {
        id: animator

        objectName: "animator"
        unscaled: true

        Clip { name: "Anime"; length: 2 }
    }

    Item {
        objectName: "stampParent"
        scale: Math.min(1, 5 * animator.progress)
        y: -6 * Math.sin(animator.progress * Math.PI * 3)
        opacity: Math.min(1, 6 * (1 - animator.progress))

        StampEffect {
            objectName: "stamp"
            x: -width / 2
            y: -height / 2
            width: 84
            height: 84
        }
    }
}
