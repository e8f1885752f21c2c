import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import ".."

// The roulette of a friend game's missions: the mission's banner over a row for each player.
Item {
    component WayOn: Button { Layout.preferredWidth: 240; Layout.alignment: Qt.AlignHCenter }

    Template { objectName: "node"; FriendBonusDialogNode {} }

    ResultFrame {
        title: "ボーナス発表"

        Item {
            Layout.fillWidth: true
            implicitHeight: banner.height + 12 + 4 * 52

            // Comes in with the mission, and gives way to the winners once the light has stopped.
            Item {
                id: banner

                readonly property real time: animator.progress * (animator.clip === "Start" ? 0.6 : 0.8)
                readonly property bool after: animator.clip === "AfterAnimationStart"
                readonly property real arrived: animator.clip === "Start" ? Theme.easeOut(animator.progress) : 1
                readonly property real flash: after ? Math.sin(Math.PI * animator.progress) : 0

                objectName: "banner"
                width: parent.width
                height: 92
                visible: false

                ClipPlayer {
                    id: animator

                    objectName: "bannerAnimator"

                    Clip { name: "Start"; length: 0.6 }
                    Clip { name: "AfterAnimationStart"; length: 0.8 }
                }

                Light {
                    tint: Theme.gold
                    zoom: 2.2
                    squash: 0.35
                    opacity: 0.25 + 0.5 * banner.flash
                }

                Panel {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    height: parent.height - 8
                    ornate: true
                    opacity: banner.arrived
                    scale: (1.4 - 0.4 * banner.arrived) * (1 + 0.05 * banner.flash)

                    Picture {
                        objectName: "bonusIconImage"
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        height: width
                        rotation: banner.after ? 360 * Theme.easeOut(animator.progress) : 0
                    }

                    Column {
                        x: 92
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 14
                        spacing: 2

                        Label { text: "ボーナス"; color: Theme.gold; font.weight: Font.ExtraBold }
                        FitLabel {
                            objectName: "bonusText"
                            width: parent.width
                            font.pixelSize: Theme.headingSize
                            font.weight: Font.Bold
                        }
                    }
                }
            }

            Column { objectName: "nodeParent"; y: banner.height + 12; width: parent.width }

            Paragraph {
                objectName: "notApplicableObje"
                y: banner.height + 12 + 2 * 52 - height / 2
                width: parent.width
                visible: false
                centered: true
                text: "該当者なし"
                color: Theme.textMuted
                font.pixelSize: Theme.headingSize
                font.weight: Font.Bold
            }
        }

        WayOn { objectName: "passButton"; text: "スキップ"; skin: "quiet" }
        WayOn { objectName: "nextButton"; visible: false; text: "次のボーナスへ"; skin: "primary" }
        WayOn { objectName: "closeButton"; visible: false; text: "ボーナス結果へ"; skin: "primary" }
    }
}
