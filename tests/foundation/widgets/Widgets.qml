import QtQuick
import Diraraz.Kit

ScreenFrame {
    Template { objectName: "chip"; Panel { width: 60; height: 40 } }
    Item { objectName: "free"; anchors.fill: parent }
    Column { objectName: "column" }
    Slot { objectName: "slot"; x: 40; y: 60 }

    Item {
        objectName: "indicator"
        visible: false

        ClipPlayer {
            objectName: "animator"

            Clip { name: "Open"; length: 0.2 }
        }
    }
}
