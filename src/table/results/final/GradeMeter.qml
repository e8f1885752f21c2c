import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The user's grade and the points towards the next, with the days played towards a bonus below.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: false
    spacing: Theme.gapSmall

    Well {
        objectName: "gradeParent"
        Layout.fillWidth: true
        implicitHeight: 72

        Picture { objectName: "gradeImage"; x: 9; y: 8; width: 56; height: width }

        RowLayout {
            x: meter.x
            y: 9
            width: meter.width
            height: 28

            Caption { text: "ランク"; font.weight: Font.Bold }

            Label {
                objectName: "gradeBonusGetText"
                visible: false
                leftPadding: 9
                rightPadding: 7
                font.pixelSize: Theme.captionSize
                font.weight: Font.Bold

                Rectangle { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.crimson }
            }

            Label {
                objectName: "gradePointText"
                Layout.fillWidth: true
                font.pixelSize: Theme.headingSize
                font.weight: Font.ExtraBold
                horizontalAlignment: Text.AlignRight
            }
        }

        ProgressBar {
            id: meter

            objectName: "gradeMeter"
            x: 74
            y: 43
            width: parent.width - x - 14
            height: 18

            Item {
                objectName: "gradeMeterLight"
                x: meter.width * Math.max(0, Math.min(1, meter.fill))
                y: meter.height / 2
                visible: false

                Light { width: 64; tint: Theme.goldPale }
                Light { width: 34; name: "effects/spark"; rotation: 720 * meter.fill }
            }
        }
    }

    PlayDays { objectName: "gradeBonusDayRoot"; visible: false }
}
