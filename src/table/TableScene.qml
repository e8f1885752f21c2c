import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../economy/missions"
import "../foundation/dialogs"
import "../lobby/friend"
import "card_watch"
import "cards"
import "effects"
import "extras"
import "field"
import "results"
import "seats"
import "seats/twelve_bomber"

// The card table, from the cloth up. It is loaded for every round, so a dialog is built only when
// it is first opened. The table spreads across the whole canvas; its dialogs and the screens that
// it opens stay portrait panels, each in a column at the middle.
Item {
    id: scene

    // What the player leaves by giving up.
    property string activity: "ゲーム"

    // A portrait column at the middle of the table, for what is laid out as a portrait screen.
    component Middle: Item {
        x: (scene.width - width) / 2
        width: Theme.canvasWidth
        height: Theme.canvasHeight
    }

    width: Stage.canvasWidth
    height: Theme.canvasHeight

    TableBackground { objectName: "background" }
    BoardIndicators { objectName: "indicators" }
    Field { objectName: "field" }

    Item { objectName: "deck"; x: scene.width / 2; y: Theme.fieldCenterY }
    Template { objectName: "cardTemplate"; CardView {} }

    Seats { objectName: "seats" }
    TopBar {}

    Button {
        objectName: "skip"
        x: (parent.width - width) / 2
        y: 540
        width: 170
        visible: false
        text: "スキップ"
        glyph: "icons/skip"
        skin: "primary"
    }

    Button {
        objectName: "moreShuffle"
        x: 8
        y: 116
        height: Theme.touchSize + 2
        visible: false
        horizontalPadding: 10
        text: "配り直し"
        glyph: "icons/shuffle"
        glyphSize: 20
        font.pixelSize: Theme.bodySize - 1
        skin: "positive"
    }

    CutIns { objectName: "cutIns" }
    // The stamps of an online table, built there alone
    Item { objectName: "stampPalette"; width: scene.width; height: scene.height }

    // The dialogs of play
    Middle {
        objectName: "notificationPlace"

        Template { objectName: "notificationDialog"; NotificationDialog { centerY: 400 } }
    }

    SeatDialogs { objectName: "seatDialogs"; x: (scene.width - width) / 2 }
    Middle { Template { objectName: "twelveBomberResultDialog"; TwelveBomberResultDialog {} } }
    Middle { Template { objectName: "cardWatchDialog"; CardWatchDialog {} } }

    Results { objectName: "results"; x: (scene.width - width) / 2 }
    Middle { objectName: "stampShop" }
    Middle { Template { objectName: "beginnerCard"; MissionBingoDialog { beginner: true } } }
    Middle { Template { objectName: "bingoCard"; MissionBingoDialog {} } }
    // The ways on that the cards' try buttons take from the table
    Middle { Template { objectName: "missionGuidance"; FriendGuidanceDialog {} } }
    // Over the whole table, so that their covers take every touch on it
    Item { objectName: "matchingWait"; width: scene.width; height: scene.height }
    Item { objectName: "online"; width: scene.width; height: scene.height }

    Middle {
        Template {
            objectName: "endlessResultLeaveDialog"

            QuestionFrame {
                title: "タイトルに戻る"
                message: "タイトルに戻りますか？\n次のラウンドから再開できます。"
            }
        }
    }

    Middle { objectName: "tutorial" }

    // What the player opens, which a round that ends meanwhile must not cover
    Middle {
        Template {
            objectName: "rollBackDialog"

            VideoExtraDialog {
                title: "一手戻す"
                glyph: "icons/undo"
                message: "動画を見ると、最後にカードを出す前の\n場面からやり直せます。"
                note: "その後の相手の手も元に戻ります。"
                declineText: "やめる"
            }
        }
    }

    Middle {
        Template {
            objectName: "moreShuffleDialog"

            VideoExtraDialog {
                title: "配り直し"
                glyph: "icons/shuffle"
                message: "動画を見ると、別の手札で\nこのラウンドをやり直せます。"
                note: "１ゲームに１回だけ使えます。"
                declineText: "今回は使わない"
            }
        }
    }

    Middle { Template { objectName: "menuDialog"; TableMenu { activity: scene.activity } } }

    Middle {
        Template {
            objectName: "abandonQuestion"

            QuestionFrame {
                title: scene.activity + "をやめる"
                message: "タイトルに戻りますか？\nこの" + scene.activity + "の続きは保存されません。"
                noText: "続ける"
                yesText: "やめる"
                yesSkin: "danger"
            }
        }
    }

    Middle { objectName: "rules" }
    Middle { objectName: "settings" }
    Middle { objectName: "support" }
    Middle { objectName: "defectReport" }
    Middle { objectName: "resumeQuestion" }

    // Over all the rest, for the developers only: their panel and the tools that it opens, each
    // built only with the switch on. The tools lie where the screen does.
    Item {
        objectName: "debugRoot"

        Item { objectName: "panel" }
        Item { objectName: "commandDebug" }
        Item { objectName: "aiDebug" }
        Item { objectName: "handDebug" }
    }
}
