import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

T.AbstractButton {
    id: node
    property bool keyFocus: false

    property bool isOpen: false

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: Theme.radius
        color: node.down ? Theme.ink : node.hovered ? Theme.rowHovered : Theme.row
        border.color: node.isOpen || node.hovered ? Theme.goldLine : Theme.line
    }

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: node.width - 2 * x
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Badge { objectName: "typeIcon" }
            FitLabel {
                objectName: "date"
                Layout.fillWidth: true
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
            }
            Picture {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                name: node.isOpen ? "icons/up" : "icons/down"
                tint: Theme.goldDeep
            }
        }

        Paragraph { objectName: "titleText"; font.weight: Font.Bold }
        Divider { Layout.fillWidth: true; visible: node.isOpen }
        Paragraph { objectName: "innerText"; visible: node.isOpen }
    }

    FocusRing { shown: node.keyFocus; cornerRadius: Theme.radius }
}
