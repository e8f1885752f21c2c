import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Over the online table. The covers swallow every touch while they are shown.
Item {
    width: Stage.canvasWidth
    height: Theme.canvasHeight

    component Cover: Item {
        property alias text: caption.text

        anchors.fill: parent
        visible: false

        InputShield { anchors.fill: parent }

        Panel {
            x: (parent.width - width) / 2
            y: 340
            width: 260
            height: 64

            Spinner { x: 16; y: 16; width: 32; height: 32 }
            Label { id: caption; x: 60; y: 21; width: parent.width - 72 }
        }
    }

    Cover { objectName: "onlineInitFilter"; text: "対戦の準備をしています" }
    Cover { objectName: "onlineRoundEndFilter"; text: "結果を集計しています" }
    Cover { objectName: "onlineReconnectFilter"; text: "対戦に追いついています" }

    Label {
        objectName: "networkChengeText"
        x: 8
        y: Theme.bannerHeight + 2
        visible: false
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
    }

    // Waits of the room, which the player cannot end. The table leads on by itself.
    DialogFrame {
        objectName: "restartNextRoundWaitDialog"
        title: "次のラウンド"

        Paragraph { centered: true; text: "次のラウンドの開始を待っています" }
        Spinner { implicitWidth: 32; implicitHeight: 32 }
    }

    DialogFrame {
        objectName: "reconnectWaitDialog"
        title: "再接続"

        Paragraph { centered: true; text: "通信が途切れました\n再接続しています" }
        Spinner { implicitWidth: 32; implicitHeight: 32 }
    }

    DialogFrame {
        objectName: "onlineErrorReturnDialog"
        title: "通信エラー"

        Paragraph { objectName: "onlineErrorText"; centered: true }
    }
}
