import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One card of the hand editor. A card that some player holds already is shown grey. The cards of
// a column overlap, so like a card in a hand it takes a press anywhere on what shows of it.
Item {
    id: cell

    property alias picture: face.name
    property bool covered: false

    width: 42
    height: 59

    Picture {
        id: face

        anchors.fill: parent
        tint: cell.covered ? Theme.textDisabled : "white"
    }

    PointerArea { objectName: "touch"; anchors.fill: parent }
}
