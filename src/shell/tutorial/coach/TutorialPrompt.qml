import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Asks for the learner's move, and lets the pointer through. It lies between the field and the
// buttons, or `raised` beside the menu while the table needs that room: at the canvas's left edge,
// which on a wide table is clear of the top seat.
Panel {
    id: prompt

    property bool raised: false

    x: raised ? (parent.width - Stage.canvasWidth) / 2 + 66 : (parent.width - width) / 2
    y: raised ? Theme.bannerHeight + 4 : 530 - height
    width: 370
    height: raised ? 64 : 74
    visible: false
    opacity: visible ? 1 : 0
    border.color: Theme.gold
    border.width: 2

    Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }

    Paragraph { objectName: "promptText"; anchors.centerIn: parent; width: 350; centered: true }
}
