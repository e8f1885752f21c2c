import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The user's grade and the points towards the next, with the bonuses on them in a line below.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: false
    spacing: Theme.gapSmall

    Well {
        objectName: "gradeParent"
        Layout.fillWidth: true
        implicitHeight: 62

        Picture { objectName: "gradeImage"; x: 8; y: 5; width: 52; height: width }
        Caption { x: meter.x; y: 10; text: "グレード" }

        Label {
            objectName: "gradePointText"
            anchors.right: meter.right
            y: 6
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }

        ProgressBar {
            id: meter

            objectName: "gradeMeter"
            x: 68
            y: 35
            width: parent.width - x - Theme.gap
            height: 16

            Rectangle {
                objectName: "gradeMeterLight"
                width: meter.width * Math.min(1, meter.fill)
                height: meter.height
                visible: false
                radius: height / 2
                color: Theme.ivory
                opacity: 0.6
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Label { objectName: "gradeBonusGetText"; visible: false; font.weight: Font.Bold }

        Row {
            objectName: "gradeBonusDayRoot"
            visible: false
            spacing: 2

            Label { height: days.height; rightPadding: 4; text: "プレイ日数" }

            // The new count drops onto the old one.
            Item {
                id: days

                width: after.implicitWidth
                height: 28

                Heading {
                    objectName: "gradeBonusDayCountBeforeText"
                    anchors.centerIn: parent
                    opacity: 1 - after.opacity
                }

                Heading {
                    id: after

                    objectName: "gradeBonusDayCountAfterText"
                    anchors.centerIn: parent
                    opacity: Theme.easeOut(dayCount.progress)
                    scale: 3 - 2 * Theme.overshoot(dayCount.progress)
                }
            }

            Heading { objectName: "gradeBonusDayMaxText"; height: days.height; color: Theme.text }
        }
    }

    ClipPlayer {
        id: dayCount

        objectName: "gradeBonusDayAnimetor"

        Clip { name: "Play"; length: 0.6 }
    }
}
