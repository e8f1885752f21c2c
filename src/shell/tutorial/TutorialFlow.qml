import QtQuick
import Diraraz.Kit
import "coach"

// What a lesson lays over the table.
Item {
    id: flow

    property string number: ""
    property string title: ""
    property string summary: ""
    property var recap: []
    property bool hasNext: true

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    TutorialPrompt { objectName: "prompt" }
    TutorialPageDialog { objectName: "pages" }
    TutorialArrows { objectName: "arrows" }

    TutorialEnding {
        objectName: "ending"
        number: flow.number
        lessonTitle: flow.title
        recap: flow.recap
        hasNext: flow.hasNext
    }

    TutorialOpening {
        objectName: "opening"
        number: flow.number
        title: flow.title
        summary: flow.summary
    }
}
