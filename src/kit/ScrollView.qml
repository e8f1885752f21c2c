import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column that scrolls. In a layout it is as tall as its content, or as tall as there is room
// for, and its gutters reach into the margin so that its rows line up with its neighbours.
Flickable {
    id: view

    default property alias items: column.data
    property alias spacing: column.spacing
    readonly property real gutter: 10

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.leftMargin: -gutter
    Layout.rightMargin: -gutter
    implicitWidth: column.implicitWidth + 2 * gutter
    implicitHeight: column.implicitHeight
    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: ScrollBar { interactive: view.interactive }

    ColumnLayout {
        id: column

        objectName: "content"
        x: view.gutter
        width: view.width - 2 * view.gutter
        spacing: 8
    }
}
