import QtQuick
import Diraraz.Kit

// A speech bubble that points down. A long text wraps, and the bubble grows upwards.
Item {
    id: bubble

    property alias text: label.text
    property color color: Theme.crimson
    property real maximumWidth: Theme.dialogWidth
    readonly property real padding: 9

    width: label.width + 2 * padding
    height: body.height + 6

    Rectangle {
        x: (bubble.width - width) / 2
        y: body.height - 7
        width: 11
        height: width
        rotation: 45
        antialiasing: true
        color: Theme.goldDeep
    }

    Rectangle {
        id: body

        width: bubble.width
        height: label.height + Theme.gapSmall
        radius: Theme.radius
        color: bubble.color
        border.color: Theme.goldDeep
    }

    Label {
        id: label

        objectName: "popText"
        anchors.centerIn: body
        // The words' own width, measured unwrapped: a wrapping label's implicit width follows
        // the width it is given, which would loop.
        width: Math.min(Math.ceil(words.implicitWidth), bubble.maximumWidth - 2 * bubble.padding)
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Label {
        id: words

        visible: false
        text: label.text
        font: label.font
    }
}
