import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The hand editor: the whole deck suit by suit, the hand of the player being edited below it, and
// the choices of player, start round and job beside it.
PageFrame {
    title: "手札編集"
    buttons: [
        Button { objectName: "clear"; text: "クリア"; skin: "danger" },
        Button { objectName: "start"; text: "開始"; skin: "primary" }
    ]

    Template { objectName: "cell"; HandDebugNode {} }

    RowLayout {
        spacing: Theme.gap

        // Cells are placed by their middles, from that of the top left one.
        Item {
            implicitWidth: 4 * 52 + 42
            implicitHeight: 12 * 26 + 59

            Item { objectName: "allListContent"; x: 21; y: 29 }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gapSmall

            Dropdown { objectName: "playerDropdown"; Layout.fillWidth: true; font.pixelSize: Theme.compactSize }
            Dropdown { objectName: "roundDropdown"; Layout.fillWidth: true; font.pixelSize: Theme.compactSize }
            Dropdown { objectName: "jobDropdown"; Layout.fillWidth: true; font.pixelSize: Theme.compactSize }

            Label {
                objectName: "summary"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                font.pixelSize: Theme.compactSize
                wrapMode: Text.Wrap
            }
        }
    }

    Caption { text: "手札" }

    Well {
        Layout.fillWidth: true
        implicitHeight: 59 + 2 * Theme.gapSmall

        Item { objectName: "selectListContent"; x: Theme.gapSmall + 21; y: Theme.gapSmall + 29 }
    }
}
