import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A bar of equal tabs, one for each of `model`'s texts; `vertical` stacks them, as an index beside
// a page.
Rectangle {
    id: tabs

    property var model: []
    property int currentIndex: 0
    property bool vertical: false
    readonly property real inset: 3

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: vertical ? 200 : 120 * model.length
    implicitHeight: vertical ? model.length * (Theme.controlHeight - 2 * inset) + 2 * inset
                             : Theme.controlHeight
    radius: Theme.radius + inset
    color: Theme.well
    border.color: Theme.line

    Repeater {
        model: tabs.model

        T.AbstractButton {
            id: tab

            required property int index
            required property string modelData
            readonly property bool current: index === tabs.currentIndex
            property bool keyFocus: false

            x: tabs.inset + (tabs.vertical ? 0 : index * width)
            y: tabs.inset + (tabs.vertical ? index * height : 0)
            width: (tabs.width - 2 * tabs.inset) / (tabs.vertical ? 1 : tabs.model.length)
            height: (tabs.height - 2 * tabs.inset) / (tabs.vertical ? tabs.model.length : 1)
            text: modelData
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            onClicked: {
                tabs.currentIndex = index
                tabs.activated(index)
            }

            ButtonFace {
                anchors.fill: parent
                visible: tab.current || tab.hovered
                look: Theme.skins[!tab.current ? "quiet" : tab.enabled ? "bt_1_1" : "disabled"]
                down: tab.down
            }
            FitLabel {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                anchors.topMargin: Theme.gapSmall - 2
                text: tab.text
                color: !tab.enabled ? Theme.textDisabled : tab.current ? Theme.text : Theme.textMuted
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            FocusRing { shown: tab.keyFocus; cornerRadius: Theme.radius }
        }
    }
}
