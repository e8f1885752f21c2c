import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The card of the ranked room for this stage of the month. Given a `playerWidth`, as in a landscape
// window, it spreads over two panes: the player's standing in the left one, from `standingY` down
// (what the home shows of the player stands above it), and the room in the right one.
Item {
    id: card

    property real playerWidth: 0
    property real standingY: 0
    readonly property bool spreading: playerWidth > 0
    // The room's plate, and the room's width within it.
    readonly property real roomX: spreading ? playerWidth + Theme.paneGap : 0
    readonly property real roomWidth: width - roomX
    // The stage's picture keeps its shape across a wide plate.
    readonly property real headScale: spreading ? (roomWidth - 2 * Theme.gapSmall) / 400 : 1

    implicitHeight: 470

    Panel {
        x: card.roomX
        width: card.roomWidth
        height: card.height
        ornate: true
    }

    // The head: the stage's picture and how long it lasts.
    Item {
        id: head

        x: card.roomX + Theme.gapSmall
        y: Theme.gapSmall
        width: card.roomWidth - 2 * Theme.gapSmall
        height: card.spreading ? Math.round(92 * card.headScale) : 92

        Picture { objectName: "headerImage"; anchors.fill: parent; name: "online/header_0" }

        FitLabel {
            objectName: "roomName"
            x: Math.round(96 * card.headScale)
            y: Math.round(14 * card.headScale)
            width: parent.width - x - Theme.gap
            color: Theme.text
            font.pixelSize: card.spreading ? Theme.titleSize : Theme.headingSize
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: Theme.ink
        }

        Label {
            objectName: "headerText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Math.round(8 * card.headScale)
            color: Theme.goldPale
            font.pixelSize: card.spreading ? Theme.displaySize : 26
            font.weight: Font.ExtraBold
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    // The player's own plate beside the room's, in a landscape window.
    Panel {
        id: standingPlate

        y: card.standingY
        width: card.playerWidth
        height: card.height - y
        visible: card.spreading
    }

    // The player's grade, and the reward for playing: a row under the head, or the player's plate
    // with the grade large.
    GridLayout {
        id: standing

        x: card.spreading ? Theme.margin : Theme.gap
        y: card.spreading ? Math.round(standingPlate.y + (standingPlate.height - height) / 2)
                          : head.y + head.height + Theme.gapSmall
        width: card.spreading ? card.playerWidth - 2 * Theme.margin : card.width - 2 * Theme.gap
        height: card.spreading ? implicitHeight : 64
        flow: card.spreading ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: card.spreading ? 3 : 1
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gap

        Picture {
            objectName: "gradeImage"
            Layout.alignment: card.spreading ? Qt.AlignHCenter : 0
            Layout.preferredWidth: card.spreading ? 160 : 56
            Layout.preferredHeight: card.spreading ? 160 : 56
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Caption {
                Layout.alignment: card.spreading ? Qt.AlignHCenter : 0
                text: "あなたのランク"
                color: Theme.textMuted
            }
            FitLabel {
                objectName: "gradeName"
                Layout.fillWidth: true
                horizontalAlignment: card.spreading ? Text.AlignHCenter : Text.AlignLeft
                font.pixelSize: card.spreading ? Theme.displaySize : Theme.bodySize
                font.weight: Font.Bold
            }
        }

        PlayRewardBadge {
            objectName: "playReward"
            Layout.alignment: card.spreading ? Qt.AlignHCenter : 0
            Layout.preferredWidth: card.spreading ? 240 : implicitWidth
        }
    }

    // The house rules of this stage.
    Well {
        id: rules

        x: card.roomX + Theme.gap
        y: card.spreading ? head.y + head.height + Theme.gap : standing.y + standing.height + Theme.gapSmall
        width: card.roomWidth - 2 * Theme.gap
        height: card.spreading ? price.y - Theme.gap - y : 218

        Caption { x: Theme.gap; y: 7; text: "このルームのルール"; color: Theme.textMuted }

        Button {
            objectName: "ruleButton"
            x: parent.width - width - Theme.gapSmall
            y: 2
            height: 32
            text: "詳しく"
            glyph: "icons/rules"
            glyphSize: 18
            font.pixelSize: Theme.captionSize
        }

        Grid {
            id: grid

            // A cell's size: in a wide well the cells grow and may stand six to a row.
            readonly property bool wide: card.spreading && rules.width >= 6 * 112
            readonly property real cellWidth: card.spreading
                                              ? Math.floor((rules.width - 2 * x - (columns - 1) * spacing) / columns)
                                              : 93
            readonly property real cellHeight: card.spreading ? 80 : 56

            objectName: "grid"
            x: Theme.gapSmall
            // Under the caption, in the middle of the room left in a tall well.
            y: card.spreading ? Math.max(46, Math.round((46 + rules.height - height) / 2)) : 38
            columns: wide ? 6 : 4
            spacing: 4
        }

        Template { objectName: "cell"; RuleCell {} }
    }

    // The price of a game and the room's state, in the same place.
    Item {
        id: price

        // Tall enough for a caption over the join, or for a state's panel.
        readonly property real spreadHeight: 110

        x: card.roomX + Theme.gap
        y: card.spreading ? card.height - spreadHeight - Theme.margin : rules.y + rules.height + Theme.gap
        width: card.roomWidth - 2 * Theme.gap
        height: card.spreading ? spreadHeight : card.height - y - Theme.gap

        ColumnLayout {
            objectName: "haveDailyTicketRoot"
            anchors.fill: parent
            spacing: 2

            Caption {
                Layout.alignment: Qt.AlignHCenter
                text: "フリーコインを１枚使って参加できます"
                color: Theme.success
            }
            Button {
                objectName: "freeButton"
                Layout.fillWidth: true
                skin: "primary"
                text: "フリーコインで参加"
                glyph: "icons/play"
            }
        }

        ColumnLayout {
            objectName: "playUseCoinRoot"
            anchors.fill: parent
            spacing: 2

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                Caption { text: "参加費"; color: Theme.textMuted }
                Picture { Layout.preferredWidth: 18; Layout.preferredHeight: 18; name: "coin" }
                Label { objectName: "playUseCoinText"; color: Theme.gold; font.weight: Font.Bold }
            }
            Button {
                objectName: "playButton"
                Layout.fillWidth: true
                skin: "primary"
                text: "コインで参加"
                glyph: "icons/play"
            }
        }

        StatePanel {
            objectName: "inPreparationRoot"
            picture: "online/in_preparation"
            heading: "ただいま準備中です"
            detail: "次のルームの公開までお待ちください"
        }

        StatePanel {
            objectName: "maintenanceRoot"
            picture: "online/maintenance"
            heading: "メンテナンス中"

            Label {
                objectName: "maintenanceText"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.captionSize
                color: Theme.textMuted
            }
        }

        StatePanel {
            objectName: "sleepRoot"
            picture: "online/closed_hours"
            heading: "ただいま営業時間外です"

            Row {
                spacing: Theme.gapSmall

                Caption { text: "開始まで"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "sleepTimerText"; color: Theme.gold; font.weight: Font.Bold }
            }
        }
    }
}
