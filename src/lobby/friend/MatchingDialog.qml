import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The room filling up: who sits where, how many have come, and the ways out while it waits. A
// friend room shows its name and passphrase in place of the line about the computers. In a
// landscape window the room stands at the left and its seats beside it.
DialogFrame {
    id: dialog

    // Read once by the controller, which fills the room's texts only where they are shown.
    property bool friendRoom: false
    // A side's width in a landscape window.
    readonly property real sideWidth: (widePanelWidth - 2 * padding - Theme.paneGap) / 2

    // One seat: empty, or a player who fades in and out.
    component Seat: Well {
        id: seat

        required property int number
        readonly property real shown: animator.clip === "In" ? animator.progress
                                      : animator.clip === "Out" ? 1 - animator.progress : 0

        Layout.fillWidth: true
        implicitHeight: 58

        ClipPlayer {
            id: animator

            objectName: "seatAnimator"
            Clip { name: "Idle"; length: Theme.idleSeconds }
            Clip { name: "In"; length: Theme.openSeconds }
            Clip { name: "Out"; length: Theme.openSeconds }
        }

        Caption {
            anchors.centerIn: parent
            text: `席${seat.number + 1}　募集中…`
            opacity: 1 - seat.shown
        }

        FitLabel {
            objectName: "name"
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.Bold
            opacity: seat.shown
        }

        Badge { objectName: "self"; text: "あなた"; skin: "primary"; pinned: true; visible: false }
    }

    title: "マッチング"
    widePanelWidth: 720
    buttons: [
        Button { objectName: "rules"; text: "ルール" },
        Button { objectName: "cancel"; text: "キャンセル" }
    ]

    GridLayout {
        Layout.fillWidth: true
        columns: Stage.landscape ? 2 : 1
        rowSpacing: dialog.spacing
        columnSpacing: Theme.paneGap

        ColumnLayout {
            Layout.fillWidth: true
            // Its rows stand in its middle, so that it must be told that it may grow.
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            Layout.fillHeight: false
            Layout.preferredWidth: Stage.landscape ? dialog.sideWidth : -1
            Layout.alignment: Qt.AlignVCenter
            spacing: dialog.spacing

            Heading { objectName: "topText"; Layout.alignment: Qt.AlignHCenter; text: "メンバーを待っています" }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Spinner { Layout.preferredWidth: 28; Layout.preferredHeight: 28; visible: dialog.shown > 0 }
                TitleLabel { objectName: "memberNum"; text: "0/4"; color: Theme.gold }
            }

            Label {
                objectName: "matchingText"
                Layout.alignment: Qt.AlignHCenter
                visible: !dialog.friendRoom
                color: Theme.textMuted
                font.pixelSize: Theme.compactSize
                text: "揃わない席はＣＰＵが埋めます"
            }

            Well {
                Layout.fillWidth: true
                implicitHeight: room.implicitHeight + 2 * Theme.gapSmall
                visible: dialog.friendRoom

                GridLayout {
                    id: room

                    x: Theme.gap
                    y: Theme.gapSmall
                    width: parent.width - 2 * Theme.gap
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: 2

                    Caption { text: "ルーム名" }
                    FitLabel { objectName: "friendRoomName"; Layout.fillWidth: true; font.weight: Font.Bold }
                    Caption { text: "あいことば" }
                    FitLabel { objectName: "friendPassword"; Layout.fillWidth: true; font.weight: Font.Bold }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: Stage.landscape ? dialog.sideWidth : -1
            Layout.alignment: Qt.AlignVCenter
            columns: 2
            columnSpacing: Theme.gapSmall
            rowSpacing: Theme.gapSmall

            Seat { objectName: "seat0"; number: 0 }
            Seat { objectName: "seat1"; number: 1 }
            Seat { objectName: "seat2"; number: 2 }
            Seat { objectName: "seat3"; number: 3 }
        }
    }

    Button {
        objectName: "matchingGameWait"
        text: "待つ間にＣＰＵと対戦"
        glyph: "icons/cards"
    }
}
