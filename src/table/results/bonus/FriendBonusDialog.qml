import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import ".."

// The roulette of a friend game's missions: the mission's banner over a row for each player. In a
// landscape window the banner stands as a card at the left of the rows, its picture over its words.
Item {
    id: dialog

    readonly property bool wide: Stage.landscape
    // The rows of the four players, and the room between the banner and them.
    readonly property real rowsHeight: 4 * 52
    readonly property real bannerGap: 12

    component WayOn: Button { Layout.preferredWidth: 240; Layout.alignment: Qt.AlignHCenter }

    Template { objectName: "node"; FriendBonusDialogNode {} }

    ResultFrame {
        title: "ボーナス発表"

        Item {
            Layout.fillWidth: true
            implicitHeight: dialog.wide ? dialog.rowsHeight : banner.height + dialog.bannerGap + dialog.rowsHeight

            // Comes in with the mission, and gives way to the winners once the light has stopped.
            Item {
                id: banner

                readonly property real time: animator.progress * (animator.clip === "Start" ? 0.6 : 0.8)
                readonly property bool after: animator.clip === "AfterAnimationStart"
                readonly property real arrived: animator.clip === "Start" ? Theme.easeOut(animator.progress) : 1
                readonly property real flash: after ? Math.sin(Math.PI * animator.progress) : 0

                objectName: "banner"
                width: dialog.wide ? 240 : parent.width
                height: dialog.wide ? dialog.rowsHeight : 92
                visible: false

                ClipPlayer {
                    id: animator

                    objectName: "bannerAnimator"

                    Clip { name: "Start"; length: 0.6 }
                    Clip { name: "AfterAnimationStart"; length: 0.8 }
                }

                // A round glow about the card, which stays inside the panel.
                Light {
                    tint: Theme.gold
                    zoom: dialog.wide ? 1.3 : 2.2
                    squash: dialog.wide ? 1 : 0.35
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
                        id: icon

                        objectName: "bonusIconImage"
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        height: width
                        rotation: banner.after ? 360 * Theme.easeOut(animator.progress) : 0
                    }

                    Column {
                        id: words

                        x: 92
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 14
                        spacing: 2

                        Label { id: caption; text: "ボーナス"; color: Theme.gold; font.weight: Font.ExtraBold }
                        FitLabel {
                            id: mission

                            objectName: "bonusText"
                            width: parent.width
                            font.pixelSize: Theme.headingSize
                            font.weight: Font.Bold
                        }
                    }

                    // A card at the left of the rows: the picture over the words.
                    states: State {
                        when: dialog.wide

                        AnchorChanges { target: icon; anchors.verticalCenter: undefined }
                        AnchorChanges { target: words; anchors.verticalCenter: undefined }
                        PropertyChanges {
                            target: icon
                            x: (icon.parent.width - icon.width) / 2
                            y: Math.round((icon.parent.height - icon.height - 8 - words.height) / 2)
                            width: 76
                        }
                        PropertyChanges { target: words; x: 14; y: icon.y + icon.height + 8 }
                        PropertyChanges { target: caption; x: (words.width - caption.width) / 2 }
                        // A long mission takes two lines there rather than shrink.
                        PropertyChanges {
                            target: mission
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.FixedSize
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            Column {
                id: rows

                objectName: "nodeParent"
                x: dialog.wide ? banner.width + Theme.gap : 0
                y: dialog.wide ? 0 : banner.height + dialog.bannerGap
                width: parent.width - x
            }

            Paragraph {
                objectName: "notApplicableObje"
                x: rows.x
                y: rows.y + dialog.rowsHeight / 2 - height / 2
                width: rows.width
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
