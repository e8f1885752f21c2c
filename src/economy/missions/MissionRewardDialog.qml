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
        id: frame

        objectName: "rewardFrame"
        title: "ミッション報酬"
        widePanelWidth: Math.max(panelWidth, rewards.implicitWidth + 2 * padding)
        buttons: [Button { objectName: "rewardClose"; text: "受け取る"; skin: "primary" }]

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Picture { Layout.preferredWidth: 30; Layout.preferredHeight: 30; name: "coin" }
            Heading { text: "報酬を獲得しました！"; color: Theme.gold }
        }

        // One reward a line; in a landscape window several stand side by side, as many as the
        // room holds, so that the eight of a whole card fit the panel.
        Grid {
            id: rewards

            // The width of a reward's row, as MissionRewardGetNode has it.
            readonly property int rowWidth: 240
            readonly property int fits: Math.floor((frame.roomWidth - 2 * frame.padding + spacing)
                                                   / (rowWidth + spacing))

            objectName: "nodeParent"
            Layout.alignment: Qt.AlignHCenter
            columns: Stage.landscape ? Math.max(1, Math.min(4, fits, visibleChildren.length)) : 1
            spacing: Theme.gapSmall
        }
    }
}
