import QtQuick
import QtQuick.Layouts
import Diraraz.Platform

// A dialog that takes the whole screen: a title bar whose back button is "close", a column of
// content and a row of buttons along the bottom.
DialogBase {
    id: page

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property alias title: bar.title
    property alias trailing: bar.trailing
    property alias spacing: body.spacing
    property bool closable: true
    // Spreads the page to `Theme.widePanelWidth` in a landscape window, for a list whose rows gain
    // from the room.
    property bool wide: false
    // Spreads the page across the whole canvas in a landscape window, for a page with a landscape
    // layout of its own; `spreading` tells its content so.
    property bool spread: false
    readonly property bool spreading: spread && Stage.landscape
    // Settled, the page is opaque and hides all that lies below it.
    readonly property bool covering: settled

    width: spreading ? Stage.canvasWidth
                     : wide && Stage.landscape ? Theme.widePanelWidth : Theme.canvasWidth

    // What a settled page hides on the canvas: whatever is stacked below it, at its own level and at
    // each level up to the canvas's layers.
    function coveredItems() {
        const items = []
        for (let item = page; item.parent && item !== Stage.canvas; item = item.parent) {
            const siblings = item.parent.children
            let below = true
            for (let i = 0; i < siblings.length; ++i) {
                const sibling = siblings[i]
                if (sibling === item) below = false
                else if (sibling.z < item.z || (sibling.z === item.z && below)) items.push(sibling)
            }
        }
        return items
    }

    // Across the whole canvas, as the page's ground is.
    InputShield {
        anchors.fill: parent
        anchors.leftMargin: -Stage.canvasWidth
        anchors.rightMargin: -Stage.canvasWidth
    }

    // The page is opaque, so nothing under it need be drawn; hiding a source leaves its visibility,
    // opacity and place as they are, for its controller and the tests.
    Repeater {
        model: page.covering ? page.coveredItems() : []

        ShaderEffectSource { sourceItem: modelData; hideSource: page.covering; visible: false }
    }

    ScreenFrame {
        width: page.width
        opacity: Theme.easeOut(page.shown)

        TitleBar { id: bar; width: parent.width; backName: page.closable ? "close" : "" }

        ColumnLayout {
            id: body

            readonly property real side: page.spreading ? Theme.spreadMargin : Theme.margin

            x: side + 32 * (1 - Theme.easeOut(page.shown))
            y: bar.y + bar.height + Theme.gapSmall
            width: parent.width - 2 * side
            height: buttonRow.y - y - (buttonRow.height > 0 ? Theme.gap : 0)
            spacing: Theme.gap
        }

        // Together in the middle of a page that spreads, within a reading width.
        ButtonRow {
            id: buttonRow

            x: (parent.width - width) / 2
            y: parent.height - height - Theme.margin
            width: Math.min(parent.width - 2 * Theme.margin, Theme.readingWidth)
        }
    }
}
