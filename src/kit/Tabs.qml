import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A bar of equal tabs, one for each of `model`'s texts.
Rectangle {
    id: tabs

    property var model: []
    property int currentIndex: 0
    readonly property real inset: 3

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: 120 * model.length
    implicitHeight: Theme.controlHeight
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

            x: tabs.inset + index * width
            y: tabs.inset
            width: (tabs.width - 2 * tabs.inset) / tabs.model.length
            height: tabs.height - 2 * tabs.inset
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
