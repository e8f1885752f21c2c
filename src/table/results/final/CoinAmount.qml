import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// A coin and a number of them, which the controller writes into the label named `labelName`.
Row {
    property alias labelName: label.objectName
    property real size: 64

    Layout.alignment: Qt.AlignCenter
    spacing: Theme.gapSmall

    Picture { width: parent.size; height: width; name: "coin" }

    Heading {
        id: label

        height: parent.size
        color: Theme.goldPale
        font.pixelSize: Math.min(Theme.displaySize, 0.6 * parent.size)
    }
}
