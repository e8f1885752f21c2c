import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One rule of an illustrated page: its name, what it does, and its children as examples.
Rectangle {
    default property alias examples: column.data
    property alias title: heading.text
    property alias text: body.text

    objectName: "helpTopic"
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Theme.radius
    color: Theme.row
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: Theme.gap + 2
        y: x
        width: parent.width - 2 * x
        spacing: Theme.gapSmall + 2

        Heading { id: heading }
        Paragraph { id: body }
    }
}
