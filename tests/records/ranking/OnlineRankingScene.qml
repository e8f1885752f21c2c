import QtQuick
import Diraraz.Kit
import "../../../records/ranking"
import "../../../records/profile"

ScreenFrame {
    OnlineRankingDialog { objectName: "onlineRankingDialog" }
    OnlineUserProfileDialog { objectName: "onlineUserProfileDialog" }
    RankingRewardViewDialog { objectName: "onlineRankingRewardView" }
    RankingRewardDialog { objectName: "onlineRankingReward" }

    DialogFrame {
        objectName: "onlineRankingFailure"
        title: "通信エラー"
        buttons: Button { objectName: "close"; text: "閉じる" }
    }
}
