import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../economy/coins"
import "../../economy/incentives"
import "../../economy/missions"
import "../../lobby/gate"
import "../../lobby/title"
import "../../records/name"
import "../../records/records"
import "../../records/record_ranking"
import "../../server/legal"
import "../../server/news"
import "../../server/takeover"

// The menu and, from the bottom up, all that opens over it. An empty item is the place of a screen
// that its controller loads when it is first needed.
ScreenFrame {
    id: scene

    // The place of a screen that its controller loads later: a pivot where the portrait column's
    // corner would be, in the middle of a frame that spreads across a landscape canvas, so that
    // the screen stands there as it would in the column.
    component Place: Item { x: (scene.width - Theme.canvasWidth) / 2 }

    spread: true

    TitleMenu { anchors.fill: scene.area }

    VideoIcon {
        objectName: "movieReward"
        x: scene.area.x + scene.area.width - width - (Stage.landscape ? Theme.spreadMargin : Theme.margin)
        y: scene.area.y + 82
    }

    // Below every screen that the menu opens, which a card's try button may open too.
    Template { objectName: "beginnerCard"; MissionBingoDialog { beginner: true } }
    Template { objectName: "bingoCard"; MissionBingoDialog {} }

    Place { objectName: "rules" }
    Template { objectName: "onlineMaintenanceDialog"; OnlineMaintenanceDialog {} }

    Template { objectName: "recordRankingDialog"; RecordRankingDialog {} }

    Place { objectName: "settings" }
    Place { objectName: "support" }
    Place { objectName: "tutorialList" }
    RecordDialog { objectName: "records"; width: scene.width }
    NameChengeDialog { objectName: "nameDialog" }
    Template { objectName: "takeover"; DeviceChenge {} }
    Template { objectName: "legalText"; LegalTextDialog {} }

    // The pop-ups.
    Place { objectName: "cardDesign" }
    NewsDialog { objectName: "news" }
    Template { objectName: "notificationRequest"; RequestNotificationDialog {} }
    Template { objectName: "onlineRestoreDialog"; OnlineRestoreDialog {} }
    Template { objectName: "welcomeDialog"; WelcomeDialog {} }
    IncentiveDialog { objectName: "incentive" }

    VideoOfferDialog { objectName: "videoOffer"; coinsName: "videoOfferCoins" }
    VideoCoinsDialog { objectName: "videoShowDialog"; coinsName: "getCoinInfo" }
    VideoErrorDialog { objectName: "videoError" }

    Place { objectName: "stampShop" }
    Place { objectName: "resumeQuestion" }
    Place { objectName: "limitResumeQuestion" }
    MarketInduction { objectName: "marketInduction" }
    Place { objectName: "toolDialog" }

    Template {
        objectName: "exitDialog"

        QuestionFrame {
            title: "ゲームの終了"
            message: "ポルタリオを終了しますか？"
            noText: "キャンセル"
            yesText: "終了する"
        }
    }
}
