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

    // A panel that lights nothing lies below the side seats' plates, as far as it clears the hand.
    readonly property real belowSideSeats: 340
    readonly property real aboveHand: 598

    // In the order of TutorialFocus: what is lit, and where an edge of the panel lies.
    readonly property var stagings: [
        { lit: Qt.rect(0, 0, 0, 0), top: Math.min(belowSideSeats, aboveHand - panel.height) },  // None
        { lit: Qt.rect(4, 606, 442, 140), bottom: 574 },  // Hand
        { lit: Qt.rect(125, 284, 200, 164), top: 466 },  // Field
        { lit: Qt.rect(4, 284, 442, 462), bottom: 270 },  // FieldAndHand
        { lit: Qt.rect(4, 228, 442, 298), top: 542 },  // FieldAndSigns
        { lit: Qt.rect(4, 112, 442, 228), top: 358 },  // Opponents
        { lit: Qt.rect(0, 0, 0, 0), top: 600, dimmed: true }  // Result, which dims the table itself
    ]
    readonly property var staging: stagings[focusIndex]

    signal clicked

    Spotlight { lit: dialog.staging.lit; visible: !dialog.staging.dimmed; opacity: dialog.shown }

    // The table's menu stays within reach.
    InputShield {
        readonly property string shortcut: "Return"

        objectName: "nextPage"
        anchors.fill: parent
        anchors.topMargin: 108
        onClicked: dialog.clicked()
    }

    Panel {
        id: panel

        x: 10
        y: Math.round(dialog.staging.top ?? dialog.staging.bottom - height)
           + 12 * (1 - Theme.easeOut(dialog.shown))
        width: parent.width - 2 * x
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
