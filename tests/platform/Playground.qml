import QtQuick
import Diraraz.Kit
import Diraraz.Platform

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // As wide as a wide window's cloth, and shown only where a test asks for it.
    Picture {
        objectName: "wide"
        x: (parent.width - width) / 2
        z: -1
        width: 1920
        height: 800
        visible: false
        name: "backgrounds/table_wide"
    }

    Item { objectName: "left"; x: 100; y: 300; rotation: -30; scale: 2 }
    Item { objectName: "right"; x: 350; y: 300; rotation: 45 }

    Template {
        objectName: "card"

        PointerArea {
            width: 20
            height: 80

            Picture { anchors.fill: parent; name: "icons/star"; fit: Picture.Stretch }
        }
    }

    ClipPlayer {
        objectName: "animator"

        Clip { name: "Play"; length: 0.5; events: ({ Late: 0.4, Early: 0 }) }
        Clip { name: "Instant"; length: 0 }
    }

    Label { objectName: "label"; y: 460 }
    Label { objectName: "shape"; y: 420; text: `${Stage.landscape} ${Math.round(Stage.canvasWidth)}` }
    TextField { objectName: "field"; y: 500; width: 300 }
    Button { objectName: "button"; y: 560; text: "押す" }

    RecyclingList {
        objectName: "list"
        y: 640
        width: 300
        height: 150

        Label { height: 30 }
    }
}
