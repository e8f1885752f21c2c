import QtQuick
import Diraraz.Platform

// What every dialog is made of, with no look of its own: a "root" that its controller shows and
// hides, and an "animator" with the clips Idle, Open and Close. Children go into the root and
// bind their look to `shown`.
Item {
    id: dialog

    default property alias items: root.data
    // While set, input on `blockedArea` is swallowed and nothing looks any different.
    property bool blocked: false
    property Item blockedArea: root
    property real openSeconds: Theme.openSeconds
    property real closeSeconds: Theme.closeSeconds

    readonly property bool opening: animator.clip === "Open"
    // Runs from 0 to 1 as the dialog opens, and back as it closes.
    readonly property real shown: opening ? animator.progress
                                          : animator.clip === "Close" ? 1 - animator.progress : 1
    // On screen, and neither opening nor closing.
    readonly property bool settled: root.visible && shown === 1 && animator.clip !== "Close"

    // A portrait column, in the middle of a parent that is wider, such as a wide canvas's layer. A
    // dialog wider than the column stands over the middle of the column that holds it; a parent
    // without a width is such a column, as a view without a width is.
    x: parent && parent.width > width ? (parent.width - width) / 2
       : width > Theme.canvasWidth ? ((parent && parent.width > 0 ? parent.width : Theme.canvasWidth)
                                      - width) / 2
       : 0
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    ClipPlayer {
        id: animator

        objectName: "animator"

        Clip { name: "Idle"; length: Theme.idleSeconds }
        Clip { name: "Open"; length: dialog.openSeconds }
        Clip { name: "Close"; length: dialog.closeSeconds }
    }

    Item {
        id: root

        objectName: "root"
        anchors.fill: parent
        visible: false

        InputShield {
            parent: dialog.blockedArea
            anchors.fill: parent
            z: 1000
            visible: dialog.blocked
        }
    }
}
