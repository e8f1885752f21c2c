import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Platform

// A push button with a caption, a glyph or both. `skin` names an entry of Theme.skins.
T.AbstractButton {
    id: button

    property string skin: "secondary"
    property string glyph: ""
    property real glyphSize: Theme.glyphSize
    property color textColor: look.text
    property color glyphColor: textColor
    property real radius: Theme.radius
    // For a button whose skin shows a value: disabled, it fades but keeps that skin.
    property bool keepsSkin: false
    // The key that presses it (see keys.h): Enter for the main button of a screen or a dialog.
    property string shortcut: skin === "primary" ? "Return" : ""
    // Tab has brought the focus ring here.
    property bool keyFocus: false
    // Paints the face once, at the pixels shown, and then only moves that picture: for the many
    // buttons of a grid that scrolls, whose faces would otherwise be painted anew every frame.
    property bool cachesFace: false

    readonly property var look: Theme.skins[enabled || keepsSkin ? skin : "disabled"]
    readonly property bool stacked: display === T.AbstractButton.TextUnderIcon
    readonly property bool captioned: text !== "" && display !== T.AbstractButton.IconOnly
    readonly property real glyphRoom: glyph === "" ? 0 : glyphSize + (captioned ? spacing : 0)
    readonly property bool inButtonRow: parent instanceof ButtonRow

    implicitWidth: Math.max(2 * Theme.touchSize,
                            Math.ceil(caption.implicitWidth) + (stacked ? 0 : glyphRoom)
                            + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    horizontalPadding: inButtonRow ? 10 : 16
    spacing: Theme.gapSmall
    opacity: keepsSkin && !enabled ? 0.72 : 1
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    font.pixelSize: Theme.buttonSize

    // The buttons of a row share its width equally; in a landscape window a long caption may take
    // its button past the usual width, as a dialog there has the room to show it whole.
    Layout.fillWidth: inButtonRow
    Layout.preferredWidth: inButtonRow ? Theme.touchSize : -1
    Layout.maximumWidth: !inButtonRow ? Number.POSITIVE_INFINITY
                         : Stage.landscape ? Math.max(240, implicitWidth) : 240
    Layout.alignment: Qt.AlignCenter

    ButtonFace {
        id: face

        anchors.fill: parent
        look: button.look
        radius: button.radius
        hovered: button.hovered && button.enabled
        down: button.down
        layer.enabled: button.cachesFace
        layer.textureSize: button.cachesFace
                           ? Theme.pixelSize(width, height, Stage.canvas.scale * Screen.devicePixelRatio)
                           : Qt.size(0, 0)
    }

    // The glyph stands just before the caption's words. Once its box has changed, a fitted label's
    // content width need not be its words' any more, so their own width places the glyph.
    Picture {
        objectName: "glyph"
        x: button.stacked || !button.captioned
           ? (button.width - width) / 2
           : caption.x + (caption.width - Math.min(caption.implicitWidth, caption.width)) / 2
             - button.glyphRoom
        y: button.stacked && button.captioned ? caption.y - button.glyphRoom
                                              : (button.height - height) / 2 + face.faceOffset
        width: button.glyphSize
        height: button.glyphSize
        name: button.glyph
        tint: button.glyphColor
    }

    FitLabel {
        id: caption

        objectName: "caption"
        x: button.leftPadding + (button.stacked ? 0 : button.glyphRoom)
        y: (button.height - height + (button.stacked ? button.glyphRoom : 0)) / 2 + face.faceOffset
        width: button.width - x - button.rightPadding
        visible: button.captioned
        text: button.text
        color: button.textColor
        font.pixelSize: button.font.pixelSize
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    FocusRing { shown: button.keyFocus; cornerRadius: button.radius }
}
