import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// A coin over its number, which the controller writes into the label named `labelName`. A
// `shining` one is large and stands in rays.
ColumnLayout {
    id: amount

    property alias labelName: number.objectName
    property bool shining: true

    Layout.alignment: Qt.AlignCenter
    Layout.fillWidth: false
    spacing: 0

    Picture {
        Layout.alignment: Qt.AlignCenter
        Layout.topMargin: Theme.gap
        implicitWidth: amount.shining ? 88 : 56
        implicitHeight: implicitWidth
        name: "coin"

        Light {
            z: -1
            width: 170
            visible: amount.shining
            name: "effects/rays"
            tint: Theme.gold
            opacity: 0.7
        }
    }

    Label {
        id: number

        Layout.alignment: Qt.AlignCenter
        color: amount.shining ? Theme.goldPale : Theme.textMuted
        font.pixelSize: amount.shining ? Theme.displaySize : Theme.titleSize
        font.weight: Font.Black
    }
}
