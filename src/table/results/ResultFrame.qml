import QtQuick
import Diraraz.Kit

// A result's panel, with the name of the mode on its upper edge.
DialogFrame {
    id: frame

    // Set once the result has been told, which brings the buttons out.
    property bool controlsShown: false

    objectName: "frame"
    panelWidth: Theme.dialogWidth + 12
    widePanelWidth: Theme.widePanelWidth - 2 * Theme.margin
    padding: Theme.margin

    Badge {
        objectName: "gameText"
        parent: frame.panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1 - height / 2
        color: Theme.ink
        border.color: Theme.goldDeep
    }

    Item {
        parent: frame.panel
        anchors.right: parent.right
        visible: frame.controlsShown

        IconButton {
            objectName: "defectReportButton"
            x: 10 - width
            y: -12
            visible: false
            text: "不具合報告"
            glyph: "icons/bug"
        }
    }
}
