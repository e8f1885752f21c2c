import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Platform

// A list row that leads somewhere. Its children stand before the chevron.
T.AbstractButton {
    id: button

    default property alias trailing: extras.data
    property alias glyph: row.glyph
    property alias detail: row.detail
    property alias textColor: row.textColor
    property alias chevron: chevron.name
    property bool keyFocus: false

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    ListRow {
        id: row

        readonly property bool lit: button.hovered && button.enabled

        anchors.fill: parent
        text: button.text
        color: button.down ? Theme.ink : lit ? Theme.rowHovered : Theme.row
        border.color: lit || button.down ? Theme.goldLine : Theme.line

        RowLayout { id: extras; spacing: Theme.gapSmall }

        Picture {
            id: chevron

            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.rightMargin: 4
            name: "icons/forward"
            tint: row.lit ? Theme.gold : Theme.textDisabled
        }
    }

    FocusRing { shown: button.keyFocus; cornerRadius: row.radius }
}
