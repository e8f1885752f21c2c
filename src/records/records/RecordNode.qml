import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One figure of the records: its name, and its value with the unit.
Item {
    Layout.fillWidth: true
    implicitHeight: 46

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.row

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            FitLabel { objectName: "mainName"; Layout.fillWidth: true; font.weight: Font.Bold }
            Label {
                objectName: "countName"
                color: Theme.goldPale
                font.pixelSize: Theme.titleSize
                font.weight: Font.Bold
            }
        }
    }
}
