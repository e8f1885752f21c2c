import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// For developers: the modes of online play to show in maintenance from the next visit to the title.
DialogFrame {
    title: "メンテナンス再現"
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    component RoomSwitch: ListRow {
        property alias toggleName: toggle.objectName

        Layout.fillWidth: true

        Toggle { id: toggle }
    }

    Paragraph {
        centered: true
        font.pixelSize: Theme.compactSize
        text: "ONにした部屋は、次にタイトルを開くと\nメンテナンス中になります。"
    }

    RoomSwitch { text: "ルーム a"; toggleName: "room0" }
    RoomSwitch { text: "ルーム b"; toggleName: "room1" }
    RoomSwitch { text: "ルーム c"; toggleName: "room2" }
    RoomSwitch { text: "ルーム d"; toggleName: "room3" }
    RoomSwitch { text: "フレンド"; toggleName: "roomFriend" }

    ButtonRow {
        Button { objectName: "allOn"; text: "すべてON" }
        Button { objectName: "allOff"; text: "すべてOFF" }
    }
}
