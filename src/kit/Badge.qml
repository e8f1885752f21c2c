import QtQuick
import Diraraz.Platform

// A small mark that asks for attention: a count, a word such as "NEW", or with no text a dot.
Box {
    id: badge

    property alias text: label.text
    property alias textFormat: label.textFormat
    property string skin: "danger"
    // Pins the badge to the top right corner of its parent.
    property bool pinned: false

    x: pinned ? parent.width - width + height / 4 : 0
    y: pinned ? -height / 4 : 0
    implicitWidth: text === "" ? implicitHeight : Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: text === "" ? 14 : 22
    radius: height / 2
    color: Theme.skins[skin].top
    border.color: Theme.skins[skin].rim

    Label {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.5
        color: Theme.skins[badge.skin].text
        font.pixelSize: Theme.captionSize
        font.weight: Font.ExtraBold
    }
}
