import QtQuick
import Diraraz.Kit
import "../../../foundation/rules/help"

// Players or jobs side by side. Each figure has a `picture`, a `name` under it and a `tag` over it,
// which is gold when `lit`.
ExampleFrame {
    property alias model: repeater.model

    Repeater {
        id: repeater

        Column {
            id: figure

            required property var modelData

            width: 88
            spacing: 4

            Badge {
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.modelData.tag
                skin: figure.modelData.lit ? "primary" : "secondary"
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: 52
                name: figure.modelData.picture
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.modelData.name
                font.weight: Font.Bold
            }
        }
    }
}
