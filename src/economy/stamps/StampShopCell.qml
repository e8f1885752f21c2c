import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// One entry of the shop: the stamp, and below it how it is to be had. A tap asks for it.
Button {
    id: cell

    objectName: "stampShopCell"
    // 0 owned, 1 for coins, 2 locked, 3 free
    property int entryState: 0
    property int price: 0
    property bool isNew: false

    implicitWidth: 88
    implicitHeight: 124
    skin: "quiet"
    text: ""
    radius: Theme.radius
    cachesFace: true

    StampEffect {
        objectName: "stampParent"
        x: (cell.width - width) / 2
        y: 6
        width: 76
        height: 76
        opacity: cell.entryState === 2 ? 0.35 : 1
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -16
        width: 34
        height: 34
        visible: cell.entryState === 2
        name: "icons/lock"
    }

    // Painted once, as the face is, while the grid scrolls.
    Row {
        x: (cell.width - width) / 2
        y: cell.height - height - 8
        spacing: 3
        layer.enabled: true
        layer.textureSize: Theme.pixelSize(width, height, Stage.canvas.scale * Screen.devicePixelRatio)

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: cell.entryState === 1 ? "coin" : cell.entryState === 0 ? "icons/check" : ""
            visible: cell.entryState <= 1
        }

        Label {
            text: cell.entryState === 0 ? "所持" : cell.entryState === 1 ? String(cell.price)
                  : cell.entryState === 2 ? "未解放" : "無料"
            color: cell.entryState === 1 ? Theme.gold : cell.entryState === 3 ? Theme.success
                   : Theme.textMuted
            font.pixelSize: Theme.compactSize
            font.weight: Font.Bold
        }
    }

    Badge { objectName: "frag"; x: cell.width - width - 3; y: 3; text: "NEW"; visible: cell.isNew }
}
