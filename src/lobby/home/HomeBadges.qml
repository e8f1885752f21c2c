import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The campaign and the event beside the card, each with its explanation a tap away.
RowLayout {
    spacing: Theme.gapSmall
    implicitHeight: 50

    component Badge: Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
    }

    // The explanation's button at a badge's right end; the words beside it stop short of it.
    component InfoButton: IconButton {
        implicitWidth: 32
        implicitHeight: 32
        x: parent.width - width - 3
        anchors.verticalCenter: parent.verticalCenter
        glyph: "icons/info"
    }

    Badge {
        objectName: "gradeUpCampaignRoot"

        Picture { x: 4; y: 7; width: 36; height: 36; name: "online/campaign" }

        Column {
            x: 42
            width: gradeUpInfo.x - x - 2
            anchors.verticalCenter: parent.verticalCenter

            FitLabel { width: parent.width; text: "ランクアップ"; color: Theme.goldPale; font.pixelSize: Theme.captionSize }

            Item {
                width: 80
                height: 20

                Item {
                    objectName: "gradeUpCampaignOnRoot"
                    anchors.fill: parent

                    Label { objectName: "gradeUpCampaignOnText"; color: Theme.gold; font.weight: Font.Bold }
                }
                Item {
                    objectName: "gradeUpCampaignOffRoot"
                    anchors.fill: parent

                    Label { objectName: "gradeUpCampaignOffText"; font.weight: Font.Bold }
                }
            }
        }

        InfoButton {
            id: gradeUpInfo

            objectName: "gradeUpCampaign"
            text: "キャンペーン"
        }
    }

    Badge {
        objectName: "eventRoot"

        // The reward: free coins, as many as the figure on the coin.
        Picture {
            id: coin

            x: 4
            y: 7
            width: 36
            height: 36
            name: "online/free_coin"

            Label {
                objectName: "eventRewardVolumeText"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -4
                color: Theme.gold
                font.pixelSize: Theme.compactSize
                font.weight: Font.ExtraBold
                style: Text.Outline
                styleColor: Theme.ink
            }
        }

        Column {
            x: 46
            width: eventInfo.x - x - 2
            anchors.verticalCenter: parent.verticalCenter

            Row {
                spacing: 2

                Label { objectName: "eventProgressText"; font.weight: Font.Bold }
                Caption { text: "回"; anchors.bottom: parent.bottom }
            }
            Caption { objectName: "eventTimeText"; color: Theme.textMuted }
        }

        InfoButton {
            id: eventInfo

            objectName: "eventInfo"
            text: "イベント"
        }
    }

    // Videos for coins: the button while one may be watched today, else the time until tomorrow's.
    Item {
        objectName: "onlineVideoRoot"
        Layout.preferredWidth: 96
        Layout.preferredHeight: 50

        Button {
            objectName: "onlineVideoGetRoot"
            anchors.fill: parent
            horizontalPadding: Theme.gapSmall
            skin: "positive"
            text: "動画で\nコイン"
            glyph: "icons/video"
            glyphSize: 20
            font.pixelSize: Theme.captionSize
        }

        Well {
            objectName: "onlineVideoRestTimeRoot"
            anchors.fill: parent

            Column {
                anchors.centerIn: parent

                Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "次の動画まで"; color: Theme.textMuted }
                Label { objectName: "onlineVideoRestTimeText"; anchors.horizontalCenter: parent.horizontalCenter; font.weight: Font.Bold }
            }
        }
    }

    // The score event, while one runs: the button tells when it ends.
    Button {
        objectName: "groupBattleButton"
        Layout.preferredWidth: 116
        Layout.preferredHeight: 50
        horizontalPadding: Theme.gapSmall
        text: "スコア\nイベント"
        glyph: "icons/trophy"
        glyphSize: 20
        font.pixelSize: Theme.captionSize
    }
}
