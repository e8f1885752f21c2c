import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../stamps"

// A mission card, with the help of its cells and the dialog of its rewards. The beginner card has
// four cells and one reward; the bingo card nine cells, and a reward for each complete line. In a
// landscape window the rewards stand beside the cells rather than under them.
Item {
    id: view

    property bool beginner: false

    anchors.fill: parent

    Template { objectName: "nodeOriginal"; MissionBingoNode {} }
    Template { objectName: "stamp"; StampEffect { anchors.centerIn: parent; width: 60; height: 60 } }
    Template { objectName: "bingoRewardNode"; BingoRewardNode {} }
    Template { objectName: "rowStamp"; StampEffect { anchors.centerIn: parent; width: 30; height: 30 } }

    DialogFrame {
        objectName: "card"
        title: view.beginner ? "ビギナーミッション" : "ミッションビンゴ"
        closable: true
        closeIsMain: true
        panelWidth: 434
        widePanelWidth: view.beginner ? 620 : 860
        padding: 16

        Paragraph {
            Layout.fillWidth: true
            centered: true
            text: view.beginner ? "４つのミッションをクリアして、\n限定スタンプを手に入れよう！"
                                : "ミッションをクリアしてラインをそろえよう！"
        }

        GridLayout {
            Layout.fillWidth: true
            columns: Stage.landscape ? 2 : 1
            rowSpacing: Theme.gap
            columnSpacing: Theme.paneGap

            Grid {
                objectName: "cells"
                Layout.alignment: Qt.AlignHCenter
                columns: view.beginner ? 2 : 3
                spacing: Theme.gapSmall
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Grid {
                    objectName: "rewardNodeParent"
                    visible: !view.beginner
                    Layout.fillWidth: true
                    columns: 2
                    flow: Grid.TopToBottom
                    rows: 4
                    columnSpacing: Theme.gapSmall
                }

                Well {
                    Layout.fillWidth: view.beginner
                    Layout.preferredWidth: 104
                    Layout.preferredHeight: 112

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.gapSmall
                        text: view.beginner ? "クリア報酬" : "次の報酬"
                        color: Theme.goldPale
                    }

                    Item {
                        objectName: "nextRewardStampObje"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 34
                        width: 64
                        height: 64
                    }

                    Row {
                        objectName: "nextRewardCoinObje"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 50
                        spacing: 4
                        visible: false

                        Picture { width: 28; height: 28; name: "coin" }
                        Label {
                            objectName: "nextRewardCoinText"
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: Theme.headingSize
                            color: Theme.gold
                        }
                    }
                }
            }
        }
    }

    Item {
        // Over the card while it tells how many lines are complete.
        objectName: "bingEffectObje"
        anchors.fill: parent
        visible: false

        InputShield { anchors.fill: parent }

        Picture {
            objectName: "logoLineNumImage"
            anchors.centerIn: parent
            width: 320
            height: 160
        }
    }

    // The place of the developers' aids, over the top of the card while it is shown. Only a build
    // with their tools fills it.
    Slot {
        objectName: "debugPlace"
        x: Theme.gap
        y: Theme.bannerHeight + 4
        width: parent.width - 2 * x
        visible: false
    }

    DialogFrame {
        objectName: "help"
        title: "ヒント"
        buttons: [Button { objectName: "helpClose"; text: "閉じる"; shortcut: "Return" }]

        Paragraph { objectName: "missionHelpText"; Layout.fillWidth: true; centered: true }
    }

    MissionRewardDialog { objectName: "rewardDialog" }
}
