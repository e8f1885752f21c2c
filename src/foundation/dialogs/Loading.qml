import QtQuick
import Diraraz.Kit

// Blocks input at once, but shows itself only after a moment, so that a quick reply causes no flash.
Item {
    anchors.fill: parent
    visible: false

    ClipPlayer {
        id: animator

        objectName: "animator"
        unscaled: true

        Clip { name: "Appear"; length: 2 * Theme.openSeconds }
    }

    InputShield { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
        opacity: Math.max(0, 2 * animator.progress - 1)

        Panel {
            anchors.centerIn: parent
            width: 156
            height: 132

            Spinner { x: (parent.width - width) / 2; y: 24; width: 48; height: 48 }
            Label { x: (parent.width - width) / 2; y: 86; text: "読み込み中…" }
        }
    }
}
