import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The ranking of the score attack: the event before, or the running one.
PageFrame {
    title: "ランキング"
    wide: true
    buttons: Button { objectName: "rewardButton"; text: "報酬一覧"; glyph: "icons/trophy" }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Button { objectName: "tab0"; Layout.fillWidth: true; text: "前回"; keepsSkin: true }
        Button { objectName: "tab1"; Layout.fillWidth: true; text: "開催中"; keepsSkin: true }
    }

    Caption {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "プレイヤーをタップすると、そのルールを見られます"
    }

    Well {
        objectName: "content"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Template {
            objectName: "rankingScroll"

            RecyclingList {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall

                LimitRankingRow {}
            }
        }

        Paragraph {
            objectName: "nonRankingData"
            anchors.centerIn: parent
            centered: true
            visible: false
            text: "ランキングに載っている\nプレイヤーはまだいません。"
        }
    }
}
