import QtQuick
import QtQuick.Layouts
import Diraraz.Platform

// Running text, wrapped to the width of its column.
Label {
    property bool centered: false

    Layout.fillWidth: true
    // A wrapping text counts all its lines as one in its implicit width, so a landscape layout
    // that sizes itself to its words (a dialog's panel) is told the widest line instead.
    Layout.preferredWidth: Stage.landscape ? lines.implicitWidth : -1
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignTop
    lineHeight: 1.08
    wrapMode: Text.Wrap

    Text {
        id: lines

        visible: false
        text: Stage.landscape ? parent.text : ""
        textFormat: parent.textFormat
        font: parent.font
    }
}
