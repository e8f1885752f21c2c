import QtQuick
import Diraraz.Kit
import "../../../economy/stamps"

// A stamp of the palette; a tap sends it.
IconButton {
    objectName: "stampCell"
    implicitWidth: 84
    implicitHeight: 84
    text: "スタンプ"
    skin: "quiet"
    radius: 16

    StampEffect {
        objectName: "stampParent"
        anchors.centerIn: parent
        width: 74
        height: 74
    }
}
