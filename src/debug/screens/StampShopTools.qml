import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The stamp shop's aid: more of every count that unlocks stamps.
RowLayout {
    spacing: Theme.gapSmall

    Button { objectName: "debugRecordUpdate1"; text: "記録+1"; skin: "quiet" }
    Button { objectName: "debugRecordUpdate10"; text: "記録+10"; skin: "quiet" }
}
