import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

// One rule of a room and the option chosen for it. A tap shows the rule's explanation.
T.AbstractButton {
    id: node
    property bool keyFocus: false

    // Which of the two backgrounds, so that neighbouring rows stand apart.
    property int frame: 0
    // Its explanation is the one beside the rows, in a landscape window.
    property bool chosen: false

    Layout.fillWidth: true
    implicitHeight: 48
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: Theme.radiusSmall
        color: node.down ? Theme.ink : node.hovered ? Theme.rowHovered
                                                    : node.frame === 0 ? Theme.row : Theme.well
        border.color: node.chosen && Stage.landscape ? Theme.gold
                                                     : node.hovered ? Theme.goldLine : Theme.line
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gapSmall
        spacing: Theme.gapSmall

        FitLabel { objectName: "ruleName"; Layout.fillWidth: true; font.pixelSize: Theme.compactSize }
        FitLabel {
            objectName: "ruleInfo"
            Layout.maximumWidth: 120
            horizontalAlignment: Text.AlignRight
            color: Theme.goldPale
            font.weight: Font.Bold
        }
        Picture {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: "icons/help"
            tint: node.hovered ? Theme.gold : Theme.textDisabled
        }
    }

    FocusRing { shown: node.keyFocus; cornerRadius: Theme.radiusSmall }
}
