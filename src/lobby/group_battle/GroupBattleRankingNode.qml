import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import QtQuick.Templates as T
import Diraraz.Platform

// One player of the group: place, grade, name and total. The player's own place is lit.
T.AbstractButton {
    id: node
    property bool keyFocus: false

    objectName: "groupBattleRankingNode"
    focusPolicy: Qt.NoFocus

    Rectangle {
        anchors.fill: parent
        color: Theme.rowHovered
        opacity: node.down ? 0.6 : 0
    }

    Rectangle {
        objectName: "myFilter"
        anchors.fill: parent
        anchors.margins: 2
        visible: false
        radius: Theme.radiusSmall
        color: Theme.goldLine
        border.color: Theme.gold
        border.width: 2
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall

        FitLabel {
            objectName: "rankText"
            Layout.preferredWidth: 34
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldPale
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
        Picture { objectName: "gradeImage"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
        FitLabel { objectName: "mainName"; Layout.fillWidth: true }
        Label {
            objectName: "pointText"
            // Wide totals take room from the name rather than run over it.
            Layout.preferredWidth: Math.max(104, implicitWidth)
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 24
            font.weight: Font.Bold
        }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width }

    FocusRing { shown: node.keyFocus; cornerRadius: Theme.radiusSmall }
}
