import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Room for `count` rows, which are placed from the middle of the first.
Item {
    property int count: 4

    objectName: "rows"
    Layout.fillWidth: true
    implicitHeight: count * Theme.resultRowHeight

    Item { objectName: "firstPlace"; x: parent.width / 2; y: Theme.resultRowHeight / 2 }
}
