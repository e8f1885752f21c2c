import QtQuick
import QtQuick.Layouts
import Diraraz.Platform

// One line of a list: a glyph, a caption with an optional detail under it, and its children as
// trailing controls.
Rectangle {
    id: row

    default property alias trailing: trailingRow.data
    property string glyph: ""
    property alias text: caption.text
    property alias detail: detailLabel.text
    property color textColor: enabled ? Theme.text : Theme.textDisabled

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: Theme.rowHeight
    radius: Theme.radius
    color: Theme.row
    border.color: Theme.line

    Picture {
        objectName: "glyph"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.glyphSize
        height: Theme.glyphSize
        name: row.glyph
        tint: row.enabled ? Theme.goldDeep : Theme.textDisabled
    }

    FitLabel {
        id: caption

        objectName: "caption"
        x: row.glyph === "" ? 16 : 14 + Theme.glyphSize + Theme.gap
        y: (row.height - height - (row.detail === "" ? 0 : detailLabel.height - 2)) / 2
        width: trailingRow.x - x - Theme.gapSmall
        color: row.textColor
        font.weight: Font.Bold
    }

    Caption {
        id: detailLabel

        objectName: "detail"
        x: caption.x
        y: caption.y + caption.height - 2
        width: caption.width
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallestSize
    }

    RowLayout {
        id: trailingRow

        x: row.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
}
