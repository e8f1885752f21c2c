import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The strip under the banner: the menu, the round, and the controls of the present mode.
Item {
    id: bar

    readonly property int inset: 8

    y: Theme.bannerHeight
    width: Stage.canvasWidth
    height: 54

    IconButton {
        objectName: "menu"
        x: bar.inset
        anchors.verticalCenter: parent.verticalCenter
        text: "メニュー"
        glyph: "icons/menu"
    }

    // A box, drawn whole: a rounded rectangle shows a seam at some scales.
    Box {
        anchors.centerIn: parent
        width: 136
        height: 32
        radius: height / 2
        visible: round.text !== ""
        color: Theme.well
        border.color: Theme.goldLine

        FitLabel {
            id: round

            objectName: "roundText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldPale
            font.weight: Font.ExtraBold
        }
    }

    RowLayout {
        objectName: "modeControls"
        x: parent.width - width - bar.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall

        IconButton { objectName: "cardWatch"; visible: false; text: "残りカード"; glyph: "icons/cards" }
        IconButton { objectName: "rollBack"; visible: false; text: "一手戻す"; glyph: "icons/undo" }

        Button {
            objectName: "speed"
            implicitWidth: 84
            implicitHeight: Theme.touchSize + 2
            visible: false
            horizontalPadding: 8
            spacing: 2
            radius: height / 2
            glyphSize: 20
            font.pixelSize: Theme.bodySize - 1
        }
    }
}
