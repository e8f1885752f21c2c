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
// it is first opened.
Item {
    id: scene

    // What the player leaves by giving up.
    property string activity: "ゲーム"

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    TableBackground { objectName: "background" }
    BoardIndicators { objectName: "indicators" }
    Field { objectName: "field" }

    Item { objectName: "deck"; x: Theme.canvasWidth / 2; y: Theme.fieldCenterY }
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
    Item { objectName: "stampPalette"; width: Theme.canvasWidth; height: Theme.canvasHeight }

    // The dialogs of play
    Item {
        objectName: "notificationPlace"

        Template { objectName: "notificationDialog"; NotificationDialog { centerY: 400 } }
    }

    SeatDialogs { objectName: "seatDialogs" }
    Template { objectName: "twelveBomberResultDialog"; TwelveBomberResultDialog {} }
    Template { objectName: "cardWatchDialog"; CardWatchDialog {} }

    Results { objectName: "results" }
    Item { objectName: "stampShop" }
    Template { objectName: "beginnerCard"; MissionBingoDialog { beginner: true } }
    Template { objectName: "bingoCard"; MissionBingoDialog {} }
    // The ways on that the cards' try buttons take from the table
    Template { objectName: "missionGuidance"; FriendGuidanceDialog {} }
    Item { objectName: "matchingWait"; width: Theme.canvasWidth; height: Theme.canvasHeight }
    Item { objectName: "online"; width: Theme.canvasWidth; height: Theme.canvasHeight }

    Template {
        objectName: "endlessResultLeaveDialog"

        QuestionFrame {
            title: "タイトルに戻る"
            message: "タイトルに戻りますか？\n次のラウンドから再開できます。"
        }
    }

    Item { objectName: "tutorial" }

    // What the player opens, which a round that ends meanwhile must not cover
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

    Template { objectName: "menuDialog"; TableMenu { activity: scene.activity } }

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

    Item { objectName: "rules" }
    Item { objectName: "settings" }
    Item { objectName: "support" }
    Item { objectName: "defectReport" }
    Item { objectName: "resumeQuestion" }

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
