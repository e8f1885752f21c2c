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

    Badge {
        objectName: "gradeUpCampaignRoot"

        Picture { x: 4; y: 5; width: 40; height: 40; name: "online/campaign" }

        Column {
            x: 48
            anchors.verticalCenter: parent.verticalCenter

            Caption { text: "ランクアップ"; color: Theme.goldPale }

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

        IconButton {
            objectName: "gradeUpCampaign"
            x: parent.width - width - 3
            anchors.verticalCenter: parent.verticalCenter
            text: "キャンペーン"
            glyph: "icons/info"
        }
    }

    Badge {
        objectName: "eventRoot"

        Picture { x: 4; y: 5; width: 40; height: 40; name: "online/free_coin" }

        Column {
            x: 48
            anchors.verticalCenter: parent.verticalCenter

            Row {
                spacing: 4

                Label { objectName: "eventProgressText"; font.weight: Font.Bold }
                Caption { text: "回"; anchors.bottom: parent.bottom }
                Caption { text: "報酬x"; color: Theme.goldPale; anchors.bottom: parent.bottom }
                Label { objectName: "eventRewardVolumeText"; color: Theme.gold; font.weight: Font.Bold }
            }
            Caption { objectName: "eventTimeText"; color: Theme.textMuted }
        }

        IconButton {
            objectName: "eventInfo"
            x: parent.width - width - 3
            anchors.verticalCenter: parent.verticalCenter
            text: "イベント"
            glyph: "icons/info"
        }
    }
}
