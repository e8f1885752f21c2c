import QtQuick
import Diraraz.Kit
import "../../../records/ranking"

ScreenFrame {
    RankingRewardViewDialog { objectName: "rewardViewDialog" }
    RankingRewardDialog { objectName: "rewardDialog" }
}
