import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The rewards of a ranking by rank range.
DialogFrame {
    title: "報酬一覧"
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Template { objectName: "node"; RankingRewardViewNode {} }

    ScrollView { objectName: "scroll"; Layout.maximumHeight: 440; spacing: 4 }
}
