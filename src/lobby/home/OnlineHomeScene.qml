import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../economy/coins"
import "../card"
import "../friend"
import "../gate"
import "../group_battle"
import "../rules"
import "../../records/name"
import "../../records/profile"
import "../../records/ranking"

// The ranked room's home: who the player is, the room card of this stage, and what opens over it.
// In a landscape window the player's pane (name, coins, badges and grade) stands beside the room's.
ScreenFrame {
    id: scene

    readonly property bool spreading: spread && Stage.landscape
    readonly property real sideMargin: spreading ? Theme.spreadMargin : Theme.margin
    readonly property real playerWidth: Math.max(Theme.canvasWidth - 2 * Theme.margin,
                                                 Math.round((width - 2 * sideMargin - Theme.paneGap) * 0.42))

    spread: true

    TitleBar {
        width: parent.width
        title: "ランクマッチ"

        IconButton { objectName: "rakingButton"; text: "ランキング"; glyph: "icons/trophy" }
        IconButton { objectName: "help"; text: "ヘルプ"; glyph: "icons/help" }
    }

    HomeStatus {
        id: status

        x: scene.sideMargin
        y: 128
        width: scene.spreading ? scene.playerWidth : scene.width - 2 * Theme.margin
    }

    HomeBadges { id: badges; x: status.x; y: status.y + status.height + Theme.gapSmall; width: status.width }

    OnlineLayout {
        objectName: "onlineLayout"
        x: status.x
        y: scene.spreading ? status.y : badges.y + badges.height + Theme.gapSmall
        width: scene.width - 2 * scene.sideMargin
        height: scene.height - y - Theme.margin
        playerWidth: scene.spreading ? scene.playerWidth : 0
        standingY: badges.y + badges.height + Theme.gapSmall - y
    }

    Template { objectName: "onlineMaintenanceDialog"; OnlineMaintenanceDialog {} }

    OnlineHelpDialog { objectName: "helpDialog" }
    GradeupCampaignDialog { objectName: "campaignDialog" }

    HomeMessage {
        objectName: "eventInfoDialog"
        title: "イベント開催中"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 72; Layout.preferredHeight: 72; name: "online/free_coin" }
        Paragraph { objectName: "eventInfoDialogText"; centered: true }
    }

    HomeMessage {
        objectName: "playRewardDialog"
        title: "プレイ報酬"
        buttons: Button { objectName: "close"; text: "受け取る"; skin: "primary" }

        Paragraph { centered: true; text: "たくさん遊んだ報酬としてコインを獲得しました！" }
        PlayRewardBadge { objectName: "playRewardBase"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 200 }
    }

    HomeMessage {
        objectName: "freeCoinGetDialog"
        title: "フリーコイン獲得"
        buttons: Button { objectName: "close"; text: "OK"; skin: "primary" }

        Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 96; Layout.preferredHeight: 96; name: "online/free_coin" }
        TitleLabel { objectName: "freeCoinGetNum"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
        Paragraph { centered: true; text: "フリーコインを使うと\nコインを使わずにランクマッチに参加できます" }
    }

    HomeMessage {
        objectName: "freeCoinUseDialog"
        title: "フリーコインを使う"
        buttons: [
            Button { objectName: "cancel"; text: "やめる" },
            Button { objectName: "ok"; text: "参加する"; skin: "primary" }
        ]

        Paragraph { objectName: "freeCoinUseText1"; centered: true }
        Caption { objectName: "freeCoinUseText2"; Layout.alignment: Qt.AlignHCenter; color: Theme.textMuted }
        Toggle { objectName: "freeCoinNoCheck"; Layout.alignment: Qt.AlignHCenter; text: "次回から確認しない" }
    }

    MatchingDialog { objectName: "matchingDialog" }
    Template { objectName: "ruleViewer"; OnlineRuleManager {} }

    HomeMessage {
        objectName: "matchingInductionDialog"
        title: "ひとりで遊びませんか？"
        buttons: [
            Button { objectName: "keepWaiting"; text: "待ち続ける" },
            Button { objectName: "gotoSingle"; text: "ひとりで遊ぶ"; skin: "primary" }
        ]

        Paragraph {
            centered: true
            text: "対戦相手がなかなか見つかりません。\nランクマッチと同じルールで\nＣＰＵと対戦できます。"
        }
    }

    HomeMessage {
        objectName: "ruleChangeTimeDialog"
        title: "期間が終わりました"
        buttons: Button { objectName: "close"; text: "OK"; skin: "primary" }

        Paragraph {
            centered: true
            text: "このルームの期間が終わったため\nマッチングを終了しました。\n新しいルームで遊んでください。"
        }
    }

    HomeMessage {
        objectName: "comebackErrorDialog"
        title: "対戦に復帰できません"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { centered: true; text: "中断した対戦はすでに終わっています。\n新しい対戦をお楽しみください。" }
    }

    HomeMessage {
        objectName: "loadErrorDialog"
        title: "通信エラー"

        Paragraph { centered: true; text: "通信に失敗しました。\nタイトルに戻ります。" }
        Spinner { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
    }

    GroupBattleDialog { objectName: "groupBattleDialog" }

    OnlineRankingTypeDialog { objectName: "newRankingType" }
    OnlineRankingTypeDialog { objectName: "oldRankingType"; isOldRanking: true }
    OnlineRankingDialog { objectName: "onlineRankingDialog" }
    OnlineUserProfileDialog { objectName: "onlineUserProfileDialog" }
    RankingRewardViewDialog { objectName: "onlineRankingRewardView" }
    RankingRewardDialog { objectName: "onlineRankingReward" }

    HomeMessage {
        objectName: "onlineRankingFailure"
        title: "通信エラー"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { centered: true; text: "ランキングを読み込めませんでした。\n時間をおいてもう一度お試しください。" }
    }

    VideoOfferDialog { objectName: "onlineVideoOffer"; coinsName: "getCoinText" }
    VideoCoinsDialog { objectName: "onlineVideoReward"; coinsName: "rewardGetCoinText" }
    VideoErrorDialog { objectName: "onlineVideoError" }

    NameChengeDialog { objectName: "nameDialog" }

    // The place of the developers' control, beside the back button and above the matching, which
    // it ends. Only a build with their tools fills it.
    Slot {
        objectName: "debugPlace"
        x: Theme.gap + Theme.touchSize + Theme.gapSmall
        y: Theme.bannerHeight + 10
    }
}
