import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../gate"
import "../../economy/stamps"

Item {
    component WayOn: Button { Layout.preferredWidth: 260; Layout.alignment: Qt.AlignHCenter }

    anchors.fill: parent

    Template { objectName: "stampTemplate"; StampEffect { anchors.centerIn: parent; width: 120; height: 120 } }
    Template { objectName: "onlineMaintenanceDialog"; OnlineMaintenanceDialog {} }

    DialogFrame {
        objectName: "guidanceFrame"
        title: "スタンプを集めよう"
        closable: true

        Paragraph { centered: true; text: "まだ持っていないスタンプがあります。\n条件を満たして解放しよう！" }

        Well {
            Layout.fillWidth: true
            implicitHeight: 200

            Item { objectName: "stampScale"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 120; height: 120 }

            Paragraph {
                objectName: "stampText"
                y: 136
                width: parent.width
                centered: true
                color: Theme.goldPale
            }
        }

        WayOn { objectName: "onlineHomeButton"; text: "オンライン対戦で遊ぶ"; skin: "primary" }
        WayOn { objectName: "singleButton"; text: "シングルプレイで遊ぶ" }
        WayOn { objectName: "stampButton"; text: "スタンプショップへ" }
    }
}
