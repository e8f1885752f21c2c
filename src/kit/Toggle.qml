import QtQuick
import QtQuick.Templates as T

// An on/off switch, with an optional caption to its right.
T.AbstractButton {
    id: toggle

    readonly property var look: Theme.skins[!enabled ? "disabled" : checked ? "bt_1_1" : "bt_1_2"]

    implicitWidth: track.width + (text === "" ? 0 : Theme.gap + caption.implicitWidth)
    implicitHeight: Theme.touchSize
    checkable: true
    property bool keyFocus: false
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 32
        radius: height / 2
        color: toggle.checked ? toggle.look.top : Theme.well
        border.color: toggle.hovered && toggle.enabled ? Theme.goldPale : toggle.look.rim

        Rectangle {
            x: toggle.checked ? track.width - width - y : y
            y: 4
            width: height
            height: track.height - 2 * y
            radius: height / 2
            scale: toggle.down ? 0.86 : 1
            color: toggle.look.text

            Behavior on x { NumberAnimation { duration: Theme.quickMs } }
        }
    }

    Label {
        id: caption

        x: track.width + Theme.gap
        height: toggle.height
        text: toggle.text
        color: toggle.enabled ? Theme.text : Theme.textDisabled
    }

    FocusRing { shown: toggle.keyFocus; cornerRadius: Theme.radiusSmall }
}
