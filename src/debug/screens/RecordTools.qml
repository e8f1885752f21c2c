import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The records' aids, which make up or replace the stored records.
GridLayout {
    // The cloud-save texts of the records, the settings and the rules that 記録差替 puts in
    // place of the stored ones, so that a player's data can be replayed on a developer build.
    property string debug_recordString
    property string debug_setteiString
    property string debug_ruleString

    objectName: "recordTools"
    width: parent ? parent.width : 0
    columns: 2
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapSmall

    component DebugButton: Button {
        Layout.fillWidth: true
        font.pixelSize: Theme.captionSize
    }

    DebugButton { objectName: "debugTestValue"; text: "乱数記録" }
    DebugButton { objectName: "debugFriendRecord"; text: "フレンド追加" }
    DebugButton { objectName: "debugLoadTest"; text: "移行テスト" }
    DebugButton { objectName: "debugRecord"; text: "記録差替" }
}
