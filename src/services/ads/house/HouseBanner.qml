import QtQuick
import Diraraz.Kit
import Diraraz.Platform

Item {
    id: banner

    property bool atTop: true

    signal tapped

    y: atTop ? 0 : Theme.canvasHeight - height
    width: Theme.canvasWidth
    height: Theme.bannerHeight

    Picture { anchors.fill: parent; name: "ads/banner" }
    InputShield { anchors.fill: parent; onClicked: banner.tapped() }

    Column {
        anchors.centerIn: parent

        Label {
            text: "今日のひと勝負、ポルタリオで。"
            color: Theme.goldPale
            font.weight: Font.Bold
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "広告"
            font.pixelSize: Theme.smallestSize
        }
    }
}
