import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The online ranking of one kind: last month, this month, all time, or one of the past months.
PageFrame {
    id: page

    // The pane of the tabs on a landscape page, and the list beside it.
    readonly property int paneWidth: 300
    readonly property int listWidth: 720

    wide: true
    spread: true
    buttons: Button { objectName: "rewardButton"; text: "報酬一覧"; glyph: "icons/trophy" }

    // On a landscape page the tabs, the months' bar and the note stand in a pane beside the list.
    GridLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: page.spreading ? page.paneWidth + Theme.paneGap + page.listWidth
                                            : Infinity
        Layout.alignment: page.spreading ? Qt.AlignHCenter : 0
        columns: page.spreading ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.paneGap

        ColumnLayout {
            // The ring walks through the pane before the list.
            property bool keyPane: page.spreading

            Layout.fillWidth: !page.spreading
            Layout.preferredWidth: page.spreading ? page.paneWidth : -1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            GridLayout {
                objectName: "tabBar"
                Layout.fillWidth: true
                columns: page.spreading ? 1 : 4
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall

                Button { objectName: "tab0"; Layout.fillWidth: true; text: "先月"; keepsSkin: true }
                Button { objectName: "tab1"; Layout.fillWidth: true; text: "今月"; keepsSkin: true }
                Button { objectName: "tab2"; Layout.fillWidth: true; text: "累計"; keepsSkin: true }
                Button { objectName: "tab3"; Layout.fillWidth: true; text: "過去の月"; keepsSkin: true }
            }

            GridLayout {
                objectName: "monthBar"
                Layout.fillWidth: true
                columns: page.spreading ? 1 : 2
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall
                visible: false

                Button {
                    objectName: "backToHistory"
                    Layout.fillWidth: page.spreading
                    text: "月一覧"
                    glyph: "icons/back"
                }
                Pager { objectName: "monthPager" }
            }

            Caption {
                objectName: "kyokuMinText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: page.spreading ? Text.Wrap : Text.NoWrap
            }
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
}
