import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The button beside the table that opens the stamps, and the palette of them, eight to a page.
Item {
    id: palette

    // After a stamp the palette rests for a moment, and the button says so.
    property bool sleeping: false

    component Arrow: IconButton { skin: "quiet"; glyphColor: Theme.gold; radius: Theme.radius }

    width: Stage.canvasWidth
    height: Theme.canvasHeight

    // In the corner under the top bar, where no sign of the field and no seat reaches.
    IconButton {
        objectName: "stampOpenButton"
        x: parent.width - width - 8
        y: 116
        width: 52
        height: 52
        visible: false
        text: "スタンプ"
        glyph: palette.sleeping ? "stamps/button_sleep" : "stamps/button"
        glyphColor: "white"
        glyphSize: 36
    }

    // Between the button and the turn's gauges, and beside the table rather than over it: the
    // hand, its buttons and the clock stay in sight and in reach while the stamps are open. A wide
    // table has it right of the field's middle, under the top seat and short of the right one,
    // whose plate lies as far out as the seats' side reach puts it.
    DialogFrame {
        readonly property real topSeatBottom: 232
        readonly property real rightSeatInside: palette.width / 2
                                                + Math.min(palette.width / 2 - 128, 480) - 80
        readonly property real panelRight: Math.min(palette.width / 2 + 330, rightSeatInside)

        objectName: "stampDialog"
        x: Stage.landscape ? panelRight - (width + panel.width) / 2 : 0
        modal: false
        closable: true
        centerY: Stage.landscape ? topSeatBottom + panel.height / 2 : 312
        padding: Theme.gap + 4
        spacing: Theme.gapSmall

        Grid {
            objectName: "content"
            Layout.alignment: Qt.AlignHCenter
            columns: 4
            spacing: 6
        }

        Template { objectName: "nodeTemplate"; StampCell {} }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Arrow { objectName: "previousPage"; text: "前へ"; glyph: "icons/back" }
            PageDots { objectName: "pagePointImages" }
            Arrow { objectName: "nextPage"; text: "次へ"; glyph: "icons/forward" }
        }
    }
}
