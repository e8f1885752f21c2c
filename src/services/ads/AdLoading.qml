import QtQuick
import Diraraz.Kit
import Diraraz.Platform

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Dimmer {}

    Panel {
        anchors.centerIn: parent
        width: content.width + 3 * Theme.margin
        height: content.height + 3 * Theme.margin

        Column {
            id: content

            anchors.centerIn: parent
            spacing: Theme.margin

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48

                Picture {
                    objectName: "loadingImage"
                    anchors.fill: parent
                    name: "icons/spinner"
                    tint: Theme.gold
                }
            }
            Label { text: "広告を読み込んでいます…" }
        }
    }
}
