pragma ComponentBehavior: Bound
import QtQuick
import Diraraz.Kit

// Plays that follow one another, such as ["S4 S5 S6", "H9 J HJ"]. A card is its suit's letter and
// its face; "J" alone is a joker, and "?" a card face down.
ExampleFrame {
    id: example

    required property var plays
    property var captions: []
    property int cardStep: 29

    readonly property size cardSize: Qt.size(50, 70)

    function pictureOf(card: string): string {
        if (card === "?")
            return "cards/0/back_0"
        if (card === "J")
            return "cards/0/face_52"
        const faces = ["3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"]
        return "cards/0/face_" + (4 * faces.indexOf(card.slice(1)) + "SCHD".indexOf(card[0]))
    }

    Repeater {
        model: example.plays

        Row {
            id: play

            required property int index
            required property string modelData

            ExampleArrow { y: cards.y; height: cards.height; visible: play.index > 0 }

            Column {
                spacing: 2

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: example.captions[play.index] ?? ""
                    color: Theme.text
                }

                Row {
                    id: cards

                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: example.cardStep - example.cardSize.width

                    Repeater {
                        model: play.modelData.split(" ")

                        Picture {
                            required property string modelData

                            width: example.cardSize.width
                            height: example.cardSize.height
                            name: example.pictureOf(modelData)
                        }
                    }
                }
            }
        }
    }
}
