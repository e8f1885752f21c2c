import QtQuick
import Diraraz.Kit

ScreenFrame {
    Button {
        objectName: "offer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        text: "動画を見る"
        skin: "primary"
    }
}
