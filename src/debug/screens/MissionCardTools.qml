import QtQuick
import Diraraz.Kit

// The mission card's aids, which advance missions as playing would.
Flow {
    width: parent ? parent.width : 0
    spacing: 4

    component DebugButton: Button { height: 36; skin: "quiet"; font.pixelSize: Theme.captionSize }

    DebugButton { objectName: "debugLogin"; text: "ログイン+1" }
    DebugButton { objectName: "debugSingle"; text: "シングル+1" }
    DebugButton { objectName: "debugLimit"; text: "スコアアタック+1" }
    DebugButton { objectName: "debugFriend"; text: "フレンド+1" }
    DebugButton { objectName: "debugOnline"; text: "オンライン+1" }
    DebugButton { objectName: "debugStamp"; text: "スタンプ+1" }
    DebugButton { objectName: "debugCoin"; text: "コイン+100" }
}
