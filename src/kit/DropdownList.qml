import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Diraraz.Platform

// The open list of a Dropdown. It lies under its owner, or over it where there is more room, and
// a click beside it or the Escape key puts it away.
InputShield {
    id: list

    required property Item owner
    // Where the owner lies. It follows the owner wherever a resize moves it: its view, centred
    // anew once the layer has taken its size, or its row, laid out anew for the window's shape.
    readonly property rect anchor: {
        for (let item = owner; item; item = item.parent) {
            item.x
            item.y
        }
        return owner.mapToItem(parent, 0, 0, owner.width, owner.height)
    }
    readonly property real edge: Theme.gapSmall
    readonly property real roomBelow: height - anchor.bottom - 2 * edge
    readonly property real roomAbove: anchor.top - Theme.bannerHeight - 2 * edge
    readonly property real fullHeight: owner.model.length * Theme.touchSize + 2 * edge
    // Japanese glyphs are square, so the longest option's length gives its width.
    readonly property real fullWidth: Math.max(...owner.model.map(text => text.length))
                                      * Theme.bodySize + 64
    readonly property bool below: fullHeight <= roomBelow || roomBelow >= roomAbove

    anchors.fill: parent
    onClicked: owner.closeList()
    Keys.onEscapePressed: owner.closeList()
    Component.onCompleted: {
        forceActiveFocus()
        const centred = (owner.currentIndex + 0.5) * Theme.touchSize - options.height / 2
        options.contentY = Math.max(0, Math.min(centred, fullHeight - sheet.height))
    }

    Rectangle {
        id: sheet

        x: Math.max(list.edge, list.anchor.right - width)
        y: list.below ? list.anchor.bottom + list.edge : list.anchor.top - list.edge - height
        width: Math.min(Math.max(list.anchor.width, list.fullWidth), list.width - 2 * list.edge)
        height: Math.min(list.fullHeight, list.below ? list.roomBelow : list.roomAbove)
        radius: Theme.radius
        color: Theme.ink
        border.color: Theme.goldDeep

        ScrollView {
            id: options

            anchors.fill: parent
            anchors.topMargin: list.edge
            anchors.bottomMargin: list.edge
            spacing: 0

            Repeater {
                model: list.owner.model

                T.AbstractButton {
                    id: option

                    required property int index
                    required property string modelData
                    readonly property bool current: index === list.owner.currentIndex
                    property bool keyFocus: false

                    Layout.fillWidth: true
                    implicitHeight: Theme.touchSize
                    text: modelData
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    onClicked: list.owner.pick(index)

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        visible: option.hovered || option.current
                        color: option.hovered && !option.down ? Theme.highlighted : Theme.raised
                    }
                    FocusRing { shown: option.keyFocus; cornerRadius: Theme.radiusSmall }
                    Picture {
                        x: Theme.gapSmall
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        visible: option.current
                        name: "icons/check"
                        tint: Theme.gold
                    }
                    FitLabel {
                        anchors.fill: parent
                        anchors.leftMargin: 28
                        text: option.text
                        color: option.current ? Theme.gold : Theme.text
                    }
                }
            }
        }
    }
}
