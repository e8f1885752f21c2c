import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The card of the ranked room for this stage of the month.
Panel {
    id: card

    ornate: true
    implicitHeight: 470

    // The head: the stage's picture and how long it lasts.
    Item {
        id: head

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: card.width - 2 * Theme.gapSmall
        height: 92

        Picture { objectName: "headerImage"; anchors.fill: parent; name: "online/header_0" }

        FitLabel {
            objectName: "roomName"
            x: 96
            y: 14
            width: parent.width - x - Theme.gap
            color: Theme.text
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: Theme.ink
        }

        Label {
            objectName: "headerText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            color: Theme.goldPale
            font.pixelSize: 26
            font.weight: Font.ExtraBold
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    // The player's grade, and the reward for playing.
    RowLayout {
        id: standing

        x: Theme.gap
        y: head.y + head.height + Theme.gapSmall
        width: card.width - 2 * Theme.gap
        height: 64
        spacing: Theme.gapSmall

        Picture { objectName: "gradeImage"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Caption { text: "あなたのランク"; color: Theme.textMuted }
            FitLabel { objectName: "gradeName"; Layout.fillWidth: true; font.weight: Font.Bold }
        }

        PlayRewardBadge { objectName: "playReward" }
    }

    // The house rules of this stage.
    Well {
        id: rules

        x: Theme.gap
        y: standing.y + standing.height + Theme.gapSmall
        width: card.width - 2 * Theme.gap
        height: 218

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
            objectName: "grid"
            x: Theme.gapSmall
            y: 38
            columns: 4
            spacing: 4
        }

        Template { objectName: "cell"; RuleCell {} }
    }

    // The price of a game and the room's state, in the same place.
    Item {
        x: Theme.gap
        y: rules.y + rules.height + Theme.gap
        width: card.width - 2 * Theme.gap
        height: card.height - y - Theme.gap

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
