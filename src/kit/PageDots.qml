import QtQuick
import QtQuick.Layouts

// One dot for each of `count` pages, the current one lit.
Row {
    id: dots

    property int count: 0
    property int currentIndex: 0

    Layout.alignment: Qt.AlignCenter
    spacing: 9

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            width: 10
            height: 10
            radius: 5
            color: index === dots.currentIndex ? "white" : Theme.dotDim
            border.color: index === dots.currentIndex ? Theme.goldPale : Theme.textDisabled
        }
    }
}
