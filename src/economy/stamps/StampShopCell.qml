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
    // Larger on a landscape page, where the grid has the room.
    property bool large: false

    implicitWidth: large ? 112 : 88
    implicitHeight: large ? 152 : 124
    skin: "quiet"
    text: ""
    radius: Theme.radius
    cachesFace: true

    StampEffect {
        objectName: "stampParent"
        x: (cell.width - width) / 2
        y: cell.large ? 8 : 6
        width: cell.large ? 100 : 76
        height: width
        opacity: cell.entryState === 2 ? 0.35 : 1
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: cell.large ? -20 : -16
        width: cell.large ? 44 : 34
        height: width
        visible: cell.entryState === 2
        name: "icons/lock"
    }

    // Painted once, as the face is, while the grid scrolls.
    Row {
        x: (cell.width - width) / 2
        y: cell.height - height - (cell.large ? 10 : 8)
        spacing: cell.large ? 4 : 3
        layer.enabled: true
        layer.textureSize: Theme.pixelSize(width, height, Stage.canvas.scale * Screen.devicePixelRatio)

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: cell.large ? 22 : 18
            height: width
            name: cell.entryState === 1 ? "coin" : cell.entryState === 0 ? "icons/check" : ""
            visible: cell.entryState <= 1
        }

        Label {
            text: cell.entryState === 0 ? "所持" : cell.entryState === 1 ? String(cell.price)
                  : cell.entryState === 2 ? "未解放" : "無料"
            color: cell.entryState === 1 ? Theme.gold : cell.entryState === 3 ? Theme.success
                   : Theme.textMuted
            font.pixelSize: cell.large ? Theme.bodySize : Theme.compactSize
            font.weight: Font.Bold
        }
    }

    Badge { objectName: "frag"; x: cell.width - width - 3; y: 3; text: "NEW"; visible: cell.isNew }
}
