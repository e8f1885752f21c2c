import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

// One past month of the ranking. A tap opens that month's ranking.
T.AbstractButton {
    id: row
    property bool keyFocus: false

    implicitHeight: 56
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.bottomMargin: 4
        anchors.rightMargin: 12
        radius: Theme.radius
        color: Theme.row
        border.color: row.hovered ? Theme.goldLine : Theme.line
        opacity: row.down ? 0.7 : 1

        Label {
            objectName: "monthTitle"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }

        Picture {
            x: parent.width - width - Theme.margin
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            name: "icons/forward"
        }
    }

    FocusRing { shown: row.keyFocus; cornerRadius: Theme.radius }
}
