import QtQuick
import Diraraz.Platform

// Shows one of `model`'s texts and lets the player pick another from a list.
Button {
    id: dropdown

    property var model: []
    property int currentIndex: 0
    property Item list: null

    signal activated(int index)

    function openList() {
        const component = Qt.createComponent("DropdownList.qml")
        list = component.createObject(Stage.popupLayer, { owner: dropdown })
    }

    function closeList() {
        if (!list)
            return
        list.visible = false
        list.destroy()
        list = null
    }

    function pick(index: int) {
        closeList()
        currentIndex = index
        activated(index)
    }

    implicitWidth: 160
    implicitHeight: Theme.touchSize + 2
    leftPadding: 10
    rightPadding: 32
    text: model[currentIndex] ?? ""
    font.pixelSize: Theme.bodySize

    onClicked: openList()
    onVisibleChanged: closeList()
    Component.onDestruction: closeList()

    Picture {
        x: parent.width - width - 11
        y: (parent.height - height) / 2 - (dropdown.down ? 0 : 1)
        width: 16
        height: 16
        name: dropdown.list ? "icons/up" : "icons/down"
        tint: dropdown.textColor
    }
}
