import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../stamps"

// What a card's reward brought: coins, a stamp, or a row of each for several lines.
Item {
    anchors.fill: parent

    Template { objectName: "node"; MissionRewardGetNode {} }
    Template { objectName: "rewardStamp"; StampEffect { anchors.centerIn: parent; width: 72; height: 72 } }

    DialogFrame {
        objectName: "rewardFrame"
        title: "ミッション報酬"
        buttons: [Button { objectName: "rewardClose"; text: "受け取る"; skin: "primary" }]

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { Layout.preferredWidth: 30; Layout.preferredHeight: 30; name: "coin" }
            Heading { text: "報酬を獲得しました！"; color: Theme.gold }
        }

        Column {
            objectName: "nodeParent"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall
        }
    }
}
