import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "twelve_bomber"

// The dialogs of the user's seat, each built when it is first needed.
Item {
    objectName: "seatDialogs"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Template { objectName: "twelveBomberSelect"; TwelveBomberSelectDialog {} }

    Template {
        objectName: "cardChangeWait"

        DialogFrame {
            modal: false
            centerY: 400
            panelWidth: 360

            Paragraph { centered: true; text: "他のプレイヤーの\nカード交換を待っています" }
            Spinner { implicitWidth: 32; implicitHeight: 32 }
        }
    }

    Template {
        objectName: "revolutionSelect"

        QuestionFrame {
            centerY: 390
            title: "革命"
            message: "革命を起こしますか？"
            yesText: "革命する"
            noText: "革命しない"
        }
    }
}
