import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The record ranking, and what it says when its ranking cannot be loaded. The two stand side by
// side, since the message may come while the ranking is still closed.
Item {
    anchors.fill: parent

    PageFrame {
        id: page

        // The pane of the tabs on a landscape page, and the list beside it.
        readonly property int paneWidth: 300
        readonly property int listWidth: 720

        objectName: "rankingDialog"
        title: "ランキング"
        wide: true
        spread: true

        // On a landscape page the tabs and the ranking's name stand in a pane beside the list.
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
                    Layout.fillWidth: true
                    columns: page.spreading ? 1 : 2
                    rowSpacing: Theme.gapSmall
                    columnSpacing: Theme.gapSmall

                    Button { objectName: "tab0"; Layout.fillWidth: true; text: "今月"; keepsSkin: true }
                    Button { objectName: "tab1"; Layout.fillWidth: true; text: "累計"; keepsSkin: true }
                }

                Heading {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.gold
                }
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

                        RecordRankingRow {}
                    }
                }

                Paragraph {
                    objectName: "nonRankingData"
                    anchors.centerIn: parent
                    centered: true
                    visible: false
                    text: "この部門のランキングに\n載っているプレイヤーはまだいません。"
                }
            }
        }
    }

    DialogFrame {
        objectName: "rankingLoadFailureDialog"
        title: "通信エラー"
        buttons: Button { objectName: "failureClose"; text: "閉じる"; shortcut: "Return" }

        Paragraph {
            centered: true
            text: "ランキングを読み込めませんでした。\n通信環境の良い場所で\n再度お試しください。"
        }
    }
}
