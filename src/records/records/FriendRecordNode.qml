import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One past friend game: when it was played and the players by their places; or the notice that
// there is none yet.
Rectangle {
    // In a grid of several columns a game keeps to its column, even alone on its line, and stands
    // at the line's top beside a taller one; the notice takes the whole line.
    readonly property bool spans: noDataText.visible && parent && parent.columns > 1
    readonly property bool notice: noDataText.visible

    Layout.columnSpan: spans ? parent.columns : 1
    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    Layout.maximumWidth: !spans && parent && parent.columns > 1
                         ? parent.cellWidth
                         : Infinity
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.raised
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gapSmall

        Label {
            objectName: "timeText"
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
        }

        ColumnLayout {
            objectName: "rankGroup"
            Layout.fillWidth: true
            spacing: 4

            FriendRecordData { objectName: "player0" }
            FriendRecordData { objectName: "player1" }
            FriendRecordData { objectName: "player2" }
            FriendRecordData { objectName: "player3" }
        }

        Paragraph {
            id: noDataText

            objectName: "noDataText"
            Layout.topMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            centered: true
            visible: false
            text: "フレンド対戦の記録はまだありません。\nフレンドと遊ぶと、ここに結果が残ります。"
        }
    }
}
