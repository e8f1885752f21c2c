import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../effects"

// The days played towards the grade bonus. The old count rolls away and today's takes its place.
Well {
    id: days

    readonly property real turned: Math.min(1, 2 * player.progress)

    component Count: TitleLabel { anchors.centerIn: parent; font.weight: Font.Black }

    Layout.fillWidth: true
    implicitHeight: 40

    ClipPlayer { id: player; objectName: "gradeBonusDayAnimetor"; Clip { name: "Play"; length: 1 } }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 2

        Label { Layout.fillWidth: true; text: "ボーナスまでのプレイ日数"; font.pixelSize: Theme.bodySize - 1 }

        Item {
            implicitWidth: after.implicitWidth
            implicitHeight: 30

            Count {
                objectName: "gradeBonusDayCountBeforeText"
                anchors.verticalCenterOffset: -14 * days.turned
                opacity: 1 - days.turned
            }

            Count {
                id: after

                objectName: "gradeBonusDayCountAfterText"
                color: Theme.gold
                opacity: days.turned
                scale: 1 + 1.2 * (1 - Theme.easeOut(days.turned))
            }

            Sparks { progress: player.progress; count: 8; size: Qt.size(18, 18); reach: Qt.size(50, 40) }
        }

        Label { objectName: "gradeBonusDayMaxText"; font.pixelSize: Theme.headingSize; font.weight: Font.Bold }
    }
}
