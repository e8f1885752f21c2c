import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One rank range of the reward table and what it pays.
Well {
    Layout.fillWidth: true
    implicitHeight: 46

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall

        FitLabel { objectName: "rankInfo"; Layout.fillWidth: true; font.weight: Font.Bold }
        FitLabel {
            objectName: "rewardNum"
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignRight
            color: Theme.goldPale
            font.weight: Font.Bold
        }
    }
}
