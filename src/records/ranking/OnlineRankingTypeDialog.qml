import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The kinds of online ranking of a room: the pick-up ranking of the period first, then the games
// that it takes to take part, and a button for each kind: three a row in a portrait window, four
// on a wider panel in a landscape one, so that each keeps its words whole.
DialogFrame {
    id: chooser

    // The earlier rooms, which the arrows step through.
    property bool isOldRanking: false

    title: isOldRanking ? "過去のルームのランキング" : "ランキング"
    closable: true
    widePanelWidth: 620
    spacing: Theme.gapSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        IconButton { objectName: "left"; text: "前のルーム"; glyph: "icons/back"; visible: chooser.isOldRanking }
        FitLabel {
            objectName: "titleText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldPale
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
        IconButton { objectName: "right"; text: "次のルーム"; glyph: "icons/forward"; visible: chooser.isOldRanking }
    }

    Well {
        objectName: "pickUpRankingParent"
        Layout.fillWidth: true
        implicitHeight: pickUp.implicitHeight + 2 * Theme.gap

        ColumnLayout {
            id: pickUp

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gapSmall

            Caption { Layout.alignment: Qt.AlignHCenter; text: "特別ランキング" }
            FitLabel {
                objectName: "pickUpTypeText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                font.pixelSize: Theme.titleSize
                font.weight: Font.ExtraBold
            }
            Button { objectName: "picupButton"; text: "特別ランキングを見る"; skin: "primary"; glyph: "icons/trophy" }
        }
    }

    Paragraph {
        objectName: "oldPickUpMessageFrame"
        Layout.fillWidth: true
        centered: true
        visible: false
        text: "このルームの特別ランキングは\n開催されていません。"
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Label { text: "プレイ数" }
        Label { objectName: "playCountNumText"; color: Theme.gold; font.weight: Font.Bold }
    }
    Caption { objectName: "playCountTextObject"; Layout.alignment: Qt.AlignHCenter; text: "規定数に達するとランキングに参加できます" }
    Caption { objectName: "joinTextObject"; Layout.alignment: Qt.AlignHCenter; color: Theme.success; text: "ランキングに参加しています" }

    Template { objectName: "typeButton"; Button { Layout.fillWidth: true; Layout.preferredWidth: 1 } }

    // The total points first, then one button for each other kind.
    GridLayout {
        objectName: "typeContent"
        Layout.fillWidth: true
        columns: Stage.landscape ? 4 : 3
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Button { objectName: "ptButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "累計ＰＴ" }
    }

    Button { objectName: "oldRankingOpenButton"; Layout.fillWidth: true; text: "過去のルーム"; skin: "quiet"; visible: !chooser.isOldRanking }
}
