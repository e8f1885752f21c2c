import QtQuick
import QtQuick.Layouts
import Diraraz.Platform

// The standard dialog: a panel over a dimmer, with a title, a column of content and a row of
// buttons. The content sizes the panel; past the height of the canvas a ScrollView in it gives way.
// In a landscape window the panel also grows from `panelWidth` to what its words need, up to the
// canvas's room: running text up to the reading width, the title and the buttons whole.
DialogBase {
    id: dialog

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property alias title: titleLabel.text
    property alias spacing: body.spacing
    readonly property alias panel: panel
    // Shows a round "close" button on the panel's corner.
    property bool closable: false
    // For a dialog that tells something and whose main button is its round one, beside which it
    // may offer more to look at: Enter presses that, as it would the main button of another.
    property bool closeIsMain: false
    // A dialog that is not modal neither dims nor blocks what lies beside its panel.
    property bool modal: true
    property real panelWidth: Theme.dialogWidth
    // The panel's width in a landscape window, for rows that gain from the room; none lets the
    // panel grow to its words. The panel stands in the dialog's middle, past its sides if need be.
    property real widePanelWidth: 0
    // What the panel's words take in one line each: the title beside its crest, the content
    // (whose running text wraps at the reading width), and the buttons at their own widths.
    readonly property real wordsWidth: Math.ceil(Math.max(
        titleLabel.implicitWidth + 2 * titleLabel.x,
        Math.min(body.implicitWidth, Theme.readingWidth) + 2 * padding,
        buttonRow.wordsWidth + 2 * padding))
    readonly property real roomWidth: Stage.canvasWidth - 2 * Theme.spreadMargin
    readonly property bool grows: Stage.landscape && widePanelWidth <= 0
    // Where the middle of the panel lies on the canvas.
    property real centerY: (Theme.bannerHeight + height) / 2
    property real padding: Theme.margin + 4

    readonly property real titleRoom: title === "" ? padding : 84
    readonly property real buttonRoom: buttonRow.implicitHeight > 0
                                       ? buttonRow.implicitHeight + Theme.margin : 0
    readonly property real maximumHeight: height - Theme.bannerHeight - 2 * Theme.margin

    blockedArea: modal ? dimmer.parent : panel

    Dimmer { id: dimmer; visible: dialog.modal; opacity: dialog.shown }

    Panel {
        id: panel

        x: (dialog.width - width) / 2
        y: Math.round(dialog.centerY - height / 2)
        width: dialog.grows ? Math.max(dialog.panelWidth, Math.min(dialog.wordsWidth, dialog.roomWidth))
               : Stage.landscape ? dialog.widePanelWidth : dialog.panelWidth
        height: Math.min(dialog.maximumHeight, Math.ceil(dialog.titleRoom + body.implicitHeight
                                                         + dialog.buttonRoom + dialog.padding))
        ornate: true
        opacity: Theme.easeOut(dialog.shown)
        scale: 0.88 + 0.12 * (dialog.opening ? Theme.overshoot(dialog.shown)
                                             : Theme.easeOut(dialog.shown))

        InputShield { anchors.fill: parent; visible: !dialog.modal }

        Picture {
            x: 12
            y: 8
            width: parent.width - 2 * x
            height: 64
            visible: dialog.title !== ""
            name: "kit/crest"
        }

        TitleLabel {
            id: titleLabel

            objectName: "title"
            x: 44
            y: 16
            width: parent.width - 2 * x
            height: 42
        }

        ColumnLayout {
            id: body

            x: dialog.padding
            y: dialog.titleRoom
            width: parent.width - 2 * x
            height: parent.height - y - dialog.buttonRoom - dialog.padding
            spacing: Theme.gap
        }

        ButtonRow {
            id: buttonRow

            // The buttons share the row equally, so each takes the width of the widest caption: a
            // caption cut short would be what widens the panel.
            readonly property real wordsWidth: {
                let widest = 0, count = 0;
                for (let i = 0; i < children.length; ++i) {
                    if (!children[i].visible) continue;
                    widest = Math.max(widest, children[i].implicitWidth);
                    ++count;
                }
                return count > 0 ? count * widest + (count - 1) * spacing : 0;
            }

            // A panel grown past `panelWidth` keeps its buttons together in its middle.
            x: (parent.width - width) / 2
            y: parent.height - height - dialog.padding
            width: (dialog.grows ? Math.min(parent.width, Math.max(dialog.panelWidth,
                                                                  wordsWidth + 2 * dialog.padding))
                                 : parent.width) - 2 * dialog.padding
        }

        IconButton {
            // A dialog without this button is free to call another one "close".
            objectName: dialog.closable ? "close" : ""
            x: parent.width - width + 10
            y: -12
            visible: dialog.closable
            text: "閉じる"
            glyph: "icons/close"
            shortcut: dialog.closeIsMain ? "Return" : ""
        }
    }
}
