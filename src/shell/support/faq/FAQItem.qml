import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// A category, and under it its questions.
ColumnLayout {
    id: category

    property bool isOpen: false

    Layout.fillWidth: true
    spacing: Theme.gapSmall - 2

    ListButton {
        objectName: "openButton"
        implicitHeight: Theme.rowHeight - 2
        textColor: category.isOpen ? Theme.gold : Theme.text
        chevron: category.isOpen ? "icons/up" : "icons/down"
    }

    ColumnLayout {
        objectName: "questions"
        Layout.leftMargin: Theme.gap
        Layout.bottomMargin: Theme.gapSmall
        visible: category.isOpen
        spacing: category.spacing
    }
}
