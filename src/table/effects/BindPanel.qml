import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Names the bind on the field. When it is one of suits, all four show, and the bound ones are lit.
Indicator {
    id: panel

    property var boundSult: []

    width: Math.max(120, row.implicitWidth + 28)
    height: 42

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.ink
        border.color: Theme.goldDeep
        border.width: 2
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: width
            name: "icons/lock"
            tint: Theme.gold
        }

        Label {
            objectName: "boundText"
            height: 30
            rightPadding: 4
            color: Theme.goldPale
            font.pixelSize: Theme.headingSize
            font.weight: Font.ExtraBold
        }

        Repeater {
            model: panel.boundSult.length > 0 ? 4 : 0

            Picture {
                required property int index

                objectName: "suit" + index
                width: 30
                height: width
                name: `table/suit_${panel.boundSult.includes(index) ? "on" : "off"}_${index}`
            }
        }
    }
}
