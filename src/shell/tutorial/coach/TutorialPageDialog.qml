import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../../foundation/rules/help"

// One page of an explanation, beside the part of the table that it lights up. A tap anywhere, or
// Enter, turns the page.
DialogBase {
    id: dialog

    property int focusIndex: 0
    property int pageCount: 1
    property int page: 0
    property alias plays: example.plays
    property alias note: example.note
    property alias refused: example.refused

    // Where the table draws what a page lights up, as the controller measures it: the hand, the
    // middle of the field, the signs round it, and the opponents' plates. A wide table's pages are
    // placed from these; a tall table's have their places below.
    property rect handArea
    property rect fieldArea
    property rect signsArea
    property rect opponentsArea
    property rect topSeatArea

    // A panel that lights nothing lies below the side seats' plates, as far as it clears the hand.
    readonly property real belowSideSeats: 340
    readonly property real aboveHand: 598

    // In the order of TutorialFocus: what is lit, and where an edge of the panel lies.
    readonly property var tallStagings: [
        { lit: Qt.rect(0, 0, 0, 0), top: Math.min(belowSideSeats, aboveHand - panel.height) },  // None
        { lit: Qt.rect(4, 606, 442, 140), bottom: 574 },  // Hand
        { lit: Qt.rect(125, 284, 200, 164), top: 466 },  // Field
        { lit: Qt.rect(4, 284, 442, 462), bottom: 270 },  // FieldAndHand
        { lit: Qt.rect(4, 228, 442, 298), top: 542 },  // FieldAndSigns
        { lit: Qt.rect(4, 112, 442, 228), top: 358 },  // Opponents
        { lit: Qt.rect(0, 0, 0, 0), top: 600, dimmed: true }  // Result, which dims the table itself
    ]

    // A wide table lights what it draws, with this much room round it, and the field's cards within
    // a box of the tall table's size. An opponent's cards stand above the plate.
    readonly property real panelInset: 10
    readonly property real litMargin: 8
    readonly property size fieldBox: Qt.size(200, 164)
    readonly property real fanRise: 62
    readonly property rect wideHand: grown(handArea, litMargin)
    readonly property rect wideField: Qt.rect(fieldArea.x - fieldBox.width / 2,
                                              fieldArea.y - fieldBox.height / 2,
                                              fieldBox.width, fieldBox.height)
    readonly property rect wideOpponents: grown(Qt.rect(opponentsArea.x, opponentsArea.y - fanRise,
                                                        opponentsArea.width,
                                                        opponentsArea.height + fanRise), litMargin)
    // What lights the field and more has its panel above it, right of the top seat, where neither
    // the menu nor the round's label stands, and clear of the canvas's edge.
    readonly property real besideTopSeat: Math.min(topSeatArea.right + 2 * litMargin,
                                                   (width + Stage.canvasWidth) / 2 - panelInset
                                                   - panel.width)
    readonly property var wideStagings: [
        { lit: Qt.rect(0, 0, 0, 0), top: Math.min(belowSideSeats, wideHand.y - panel.height) },
        { lit: wideHand, bottom: wideHand.y - 32 },
        { lit: wideField, top: wideField.bottom + 18 },
        { lit: joined(wideField, wideHand), bottom: wideField.y - 14, x: besideTopSeat },
        { lit: joined(wideField, grown(signsArea, litMargin)), bottom: wideField.y - 14, x: besideTopSeat },
        { lit: wideOpponents, top: wideOpponents.bottom + 18 },
        tallStagings[6]
    ]
    readonly property var staging: (Stage.landscape ? wideStagings : tallStagings)[focusIndex]

    function grown(area: rect, by: real): rect {
        return Qt.rect(area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by);
    }

    function joined(a: rect, b: rect): rect {
        const left = Math.min(a.left, b.left);
        const top = Math.min(a.top, b.top);
        return Qt.rect(left, top, Math.max(a.right, b.right) - left, Math.max(a.bottom, b.bottom) - top);
    }

    signal clicked

    Spotlight { objectName: "spotlight"; lit: dialog.staging.lit; visible: !dialog.staging.dimmed; opacity: dialog.shown }

    // The table's menu stays within reach.
    InputShield {
        readonly property string shortcut: "Return"

        objectName: "nextPage"
        x: (parent.width - Stage.canvasWidth) / 2
        y: 108
        width: Stage.canvasWidth
        height: parent.height - y
        onClicked: dialog.clicked()
    }

    Panel {
        id: panel

        x: dialog.staging.x ?? dialog.panelInset
        y: Math.round(dialog.staging.top ?? dialog.staging.bottom - height)
           + 12 * (1 - Theme.easeOut(dialog.shown))
        width: parent.width - 2 * dialog.panelInset
        height: column.implicitHeight + 2 * column.y
        ornate: true
        opacity: dialog.shown

        ColumnLayout {
            id: column

            x: Theme.margin
            y: 14
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            RowLayout {
                spacing: Theme.gapSmall + 2

                Picture {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    name: "icons/book"
                    tint: Theme.gold
                }

                Heading { objectName: "pageTitle"; Layout.fillWidth: true; color: Theme.goldPale }
            }

            Paragraph { objectName: "pageText" }

            CardExample {
                id: example

                visible: plays.length > 0
                plays: []
                cardStep: 24
            }

            RowLayout {
                spacing: 2

                PageDots { visible: count > 1; count: dialog.pageCount; currentIndex: dialog.page }
                Item { Layout.fillWidth: true }
                Caption { text: "タップで次へ" }

                Picture {
                    id: readArrow

                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "icons/forward"
                    tint: Theme.gold

                    SequentialAnimation on opacity {
                        running: readArrow.visible
                        loops: Animation.Infinite

                        NumberAnimation { to: 0.3; duration: Theme.beckonMs }
                        NumberAnimation { to: 1; duration: Theme.beckonMs }
                    }
                }
            }
        }
    }
}
