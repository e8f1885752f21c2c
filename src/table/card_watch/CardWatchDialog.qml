import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The whole deck, a row for each suit. The cards overlap as in a hand, so that 13 fit in a row at a
// size that can be read.
DialogFrame {
    id: dialog

    readonly property real cardStep: 26
    readonly property real cardWidth: 62

    title: "残りのカード"
    closable: true
    closeIsMain: true
    panelWidth: 414
    padding: Theme.margin

    Template {
        objectName: "watchNodeTemplate"

        Item {
            property alias name: face.name
            property alias tint: face.tint

            objectName: name
            width: dialog.cardStep
            height: 87

            Picture { id: face; width: dialog.cardWidth; height: parent.height }
        }
    }

    Grid { objectName: "normalContent"; columns: 13; rowSpacing: Theme.gapSmall }
    Row { objectName: "jokerContent"; spacing: dialog.cardWidth - dialog.cardStep + Theme.gapSmall }

    Caption {
        Layout.alignment: Qt.AlignHCenter
        text: "明るいカードは、まだ誰かの手札にあります"
    }
}
