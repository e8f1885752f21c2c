import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit

// One choice of the card-design picker.
T.AbstractButton {
    id: node
    property bool keyFocus: false

    property alias picture: designImage.name
    property bool selected: false

    implicitWidth: 108
    implicitHeight: 142
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Well { anchors.fill: parent; focused: node.selected; hovered: node.hovered }

    Picture {
        id: designImage

        anchors.fill: parent
        anchors.margins: Theme.gap
        scale: node.down ? 0.95 : 1
    }

    Rectangle {
        x: parent.width - width + 5
        y: -5
        width: 28
        height: 28
        radius: width / 2
        visible: node.selected
        color: Theme.gold

        Picture { anchors.fill: parent; anchors.margins: 5; name: "icons/check"; tint: Theme.textOnGold }
    }

    FocusRing { shown: node.keyFocus; cornerRadius: Theme.radius }
}
