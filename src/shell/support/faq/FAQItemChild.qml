import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

// A question, and under it its answer.
Well {
    id: question

    property bool isOpen: false
    readonly property real textX: 40

    Layout.fillWidth: true
    implicitHeight: isOpen ? answer.y + answer.height + Theme.gap : head.height
    hovered: head.hovered

    T.AbstractButton {
        id: head

        property bool keyFocus: false

        objectName: "openButton"
        width: parent.width
        height: Theme.controlHeight
        focusPolicy: Qt.NoFocus
        hoverEnabled: true

        Heading { x: Theme.gap; height: head.height; text: "Ｑ" }
        FocusRing { shown: head.keyFocus; cornerRadius: Theme.radius }

        FitLabel {
            x: question.textX
            width: arrow.x - x - Theme.gapSmall
            height: head.height
            text: head.text
            color: head.down ? Theme.textMuted : Theme.text
            font.weight: Font.Bold
        }

        Picture {
            id: arrow

            x: head.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: question.isOpen ? "icons/up" : "icons/down"
            tint: head.hovered ? Theme.gold : Theme.textDisabled
        }
    }

    Item {
        visible: question.isOpen

        Divider { x: Theme.gap; y: head.height; width: question.width - 2 * x }
        Heading { x: Theme.gap; y: answer.y - 3; text: "Ａ"; color: Theme.success }

        Paragraph {
            id: answer

            objectName: "detailText"
            x: question.textX
            y: head.height + Theme.gap
            width: question.width - x - Theme.gap
            font.pixelSize: Theme.bodySize - 1
        }
    }
}
