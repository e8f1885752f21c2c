import QtQuick
import Diraraz.Kit

// Rows of pictures on the table's felt.
Rectangle {
    anchors.fill: parent
    color: Theme.felt

    Flow {
        objectName: "rows"
        anchors.fill: parent
        anchors.margins: 4
    }

    // A cell that is narrower than its picture is overlapped by the next, as cards in a hand are.
    Template {
        objectName: "cell"

        Item {
            Picture { objectName: "picture" }
        }
    }
}
