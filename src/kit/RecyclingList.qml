import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A long list that builds only the rows in sight. The controller fills each row as it appears.
ListView {
    id: list

    default property Component row

    signal rowShown(Item row, int index)

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

    delegate: Loader {
        required property int index

        width: list.width
        sourceComponent: list.row
        onLoaded: list.rowShown(item, index)
        ListView.onReused: list.rowShown(item, index)
    }
}
