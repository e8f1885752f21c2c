import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// One line of typed text.
T.TextField {
    id: field

    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.goldDeep
    selectedTextColor: Theme.textOnGold
    selectByMouse: true
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.buttonSize
    font.weight: Font.Medium
    background: Well { focused: field.activeFocus; hovered: field.hovered }

    // A field in a closed dialog must not go on taking keys.
    onVisibleChanged: if (!visible) focus = false

    FitLabel {
        anchors.fill: parent
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: Theme.textDisabled
        horizontalAlignment: field.horizontalAlignment
    }
}
