import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform
import ".."

// One rule of the editor. Its control is the button or, with more than two options, the drop-down.
ListRow {
    id: row

    property bool isMaster: false
    property bool off: false
    // Its explanation is the one beside the list, in a landscape window.
    property bool chosen: false
    readonly property int controlWidth: 146

    readonly property bool marked: chosen && Stage.landscape

    textColor: off ? Theme.textDisabled : Theme.text
    // The chosen row stands out from the master's line as well as from the others.
    color: marked ? Theme.rowHovered : Theme.row
    border.color: marked ? Theme.gold : isMaster ? Theme.goldDeep : Theme.line
    border.width: marked ? 2 : 1

    IconButton { objectName: "help"; text: "説明"; glyph: "icons/help"; skin: "quiet" }

    Item {
        implicitWidth: row.controlWidth
        implicitHeight: dropdown.implicitHeight

        Button {
            objectName: "button"
            anchors.fill: parent
            keepsSkin: true
            font.pixelSize: Theme.bodySize
        }

        Dropdown { id: dropdown; objectName: "dropdown"; anchors.fill: parent; keepsSkin: true }

        // Lies over the control, and shakes its mark at a click.
        T.AbstractButton {
            objectName: "lock"
            anchors.fill: parent
            focusPolicy: Qt.NoFocus

            ClipPlayer {
                id: shake

                objectName: "lockAnimator"

                Clip { name: "Anime"; length: 2 * Theme.openSeconds }
            }

            LockMark {
                x: -8
                y: -4
                rotation: 24 * Math.sin(6 * Math.PI * shake.progress) * (1 - shake.progress)
                scale: 1 + 0.35 * Math.sin(Math.PI * shake.progress)
            }
        }
    }
}
