import QtQuick
import QtQuick.Layouts

// Running text, wrapped to the width of its column.
Label {
    property bool centered: false

    Layout.fillWidth: true
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignTop
    lineHeight: 1.08
    wrapMode: Text.Wrap
}
