import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One grade of the help's table.
Well {
    Layout.fillWidth: true
    implicitHeight: 46

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.preferredWidth: 56
            Layout.fillHeight: true

            Picture { objectName: "image"; anchors.centerIn: parent; width: 38; height: 38 }
        }
        Label { objectName: "need"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "p1"; Layout.preferredWidth: 52; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "p2"; Layout.preferredWidth: 52; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "p3"; Layout.preferredWidth: 52; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "p4"; Layout.preferredWidth: 52; horizontalAlignment: Text.AlignHCenter }
    }
}
