import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The online ranking of one kind: last month, this month, all time, or one of the past months.
PageFrame {
    wide: true
    buttons: Button { objectName: "rewardButton"; text: "報酬一覧"; glyph: "icons/trophy" }

    RowLayout {
        objectName: "tabBar"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Button { objectName: "tab0"; Layout.fillWidth: true; text: "先月"; keepsSkin: true }
        Button { objectName: "tab1"; Layout.fillWidth: true; text: "今月"; keepsSkin: true }
        Button { objectName: "tab2"; Layout.fillWidth: true; text: "累計"; keepsSkin: true }
        Button { objectName: "tab3"; Layout.fillWidth: true; text: "過去の月"; keepsSkin: true }
    }

    RowLayout {
        objectName: "monthBar"
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        visible: false

        Button { objectName: "backToHistory"; text: "月一覧"; glyph: "icons/back" }
        Pager { objectName: "monthPager" }
    }

    Caption {
        objectName: "kyokuMinText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Well {
            objectName: "scrollRectNormal"
            anchors.fill: parent

            Template {
                objectName: "rankingScroll"

                RecyclingList {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall

                    OnlineRankingRow {}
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

        Well {
            objectName: "scrollRectSuccessive"
            anchors.fill: parent
            visible: false

            Template {
                objectName: "successiveScroll"

                RecyclingList {
                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall

                    OnlineSuccessiveRow {}
                }
            }
        }
    }
}
