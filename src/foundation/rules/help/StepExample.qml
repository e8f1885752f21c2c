import QtQuick
import Diraraz.Kit

// Names that follow one another: seats, jobs or levels.
ExampleFrame {
    property alias steps: repeater.model

    Repeater {
        id: repeater

        Row {
            id: step

            required property int index
            required property string modelData

            ExampleArrow { height: plate.height; visible: step.index > 0 }

            Well {
                id: plate

                width: 68
                height: 38

                Label { anchors.centerIn: parent; text: step.modelData; font.weight: Font.Bold }
            }
        }
    }
}
