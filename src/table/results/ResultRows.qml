import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Room for `count` rows, which are placed from the first. What they throw off flies over the rest.
Item {
    property int count: 4

    objectName: "rows"
    Layout.fillWidth: true
    implicitHeight: count * Theme.resultRowHeight
    z: 1

    Item { objectName: "firstPlace"; width: parent.width; height: Theme.resultRowHeight }
}
