import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Several lines of typed text that scroll. Return breaks the line; Ctrl+Return accepts.
Well {
    id: area

    property alias text: edit.text
    property alias placeholderText: placeholder.text
    property alias readOnly: edit.readOnly
    property int maximumLength: 32767
    readonly property Item input: edit

    signal accepted()
    signal editingFinished()

    function paste() { edit.paste() }

    function cutToLength() {
        if (edit.length <= maximumLength)
            return
        // The surplus comes off what was just typed, and never leaves half a surrogate pair.
        const surplus = edit.length - maximumLength
        const end = edit.cursorPosition >= surplus ? edit.cursorPosition : edit.length
        const splitsPair = (edit.text.charCodeAt(end - surplus) & 0xfc00) === 0xdc00
        edit.remove(end - surplus - (splitsPair ? 1 : 0), end)
    }

    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: 140
    focused: edit.activeFocus
    hovered: edit.hovered

    onVisibleChanged: if (!visible) edit.focus = false

    Flickable {
        anchors.fill: parent
        anchors.margins: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: ScrollBar {}
        T.TextArea.flickable: T.TextArea {
            id: edit

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 10
            topPadding: Theme.gapSmall
            color: enabled ? Theme.text : Theme.textDisabled
            selectionColor: Theme.goldDeep
            selectedTextColor: Theme.textOnGold
            selectByMouse: true
            hoverEnabled: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: Font.Medium

            onTextChanged: area.cutToLength()
            onEditingFinished: area.editingFinished()
            Keys.onReturnPressed: event => {
                event.accepted = (event.modifiers & Qt.ControlModifier) !== 0
                if (event.accepted)
                    area.accepted()
            }
        }
    }

    Paragraph {
        id: placeholder

        x: 14
        y: 10
        width: parent.width - 2 * x
        visible: edit.length === 0 && edit.preeditText === ""
        color: Theme.textDisabled
    }
}
