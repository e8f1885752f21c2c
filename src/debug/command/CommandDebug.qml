import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The command debugger: the moves that the computer seats offer, one to pick, and the feeding of
// the queue of moves written down beforehand. It lies over the top bar, clear of the menu button,
// the name plates, the debug root's button and the user's hand, and low enough to leave the top
// seat's card count in sight.
Panel {
    id: root

    readonly property int rowHeight: 32

    x: 100
    y: Theme.bannerHeight + 2
    width: Theme.canvasWidth - x - Theme.gapSmall
    height: column.implicitHeight + 2 * Theme.gapSmall

    component ToolButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: root.rowHeight
        font.pixelSize: Theme.captionSize
        skin: "quiet"
    }

    ColumnLayout {
        id: column

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        spacing: Theme.gapSmall

        Dropdown {
            objectName: "dropdown"
            Layout.fillWidth: true
            // A move's line is long, and is to be read whole at the smallest type.
            leftPadding: Theme.gapSmall
            Layout.preferredHeight: root.rowHeight
            font.pixelSize: Theme.captionSize
        }

        RowLayout {
            spacing: Theme.gapSmall

            ToolButton { objectName: "select"; text: "選択"; skin: "primary" }
            ToolButton { objectName: "addOne"; text: "1手送る" }
            ToolButton { objectName: "addAll"; text: "全て送る" }
            Label {
                objectName: "reserveCommandText"
                Layout.preferredWidth: 64
                font.pixelSize: Theme.captionSize
                horizontalAlignment: Text.AlignHCenter
                text: "Add:0"
            }
        }
    }
}
