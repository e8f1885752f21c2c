import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The player's records on three tabs, and the message of a failed fetch of the online record.
// A landscape window sets the figures out in columns, as many as the room holds, each read from
// the top down; the friend games stand two a line.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        id: records

        // The width of a column of figures, and how many the canvas has room for.
        readonly property int columnWidth: 280
        readonly property int columnGap: Theme.margin
        readonly property int figureColumns: Stage.landscape
            ? Math.max(2, Math.min(4, Math.floor((roomWidth - 2 * padding + columnGap)
                                                 / (columnWidth + columnGap))))
            : 1

        objectName: "recordDialog"
        title: "記録"
        widePanelWidth: figureColumns * columnWidth + (figureColumns - 1) * columnGap + 2 * padding
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Template { objectName: "recordNode"; RecordNode {} }
        Template { objectName: "friendRecordNode"; FriendRecordNode {} }

        Item {
            Layout.fillWidth: true
            implicitHeight: tabs.implicitHeight

            Tabs {
                id: tabs

                objectName: "tabs"
                // Across a landscape panel the three tabs keep a width that reads as one bar.
                x: (parent.width - width) / 2
                width: Stage.landscape ? Math.min(parent.width, Theme.widePanelWidth) : parent.width
                model: ["シングル", "オンライン", "フレンド"]
            }

            Badge {
                objectName: "friendTabFlagIcon"
                x: tabs.x + tabs.width - width - Theme.gapSmall
                y: -height / 3
                text: "NEW"
                visible: false
            }
        }

        ScrollView {
            id: scroll

            objectName: "scroll"
            // A landscape panel is as tall as its figures, up to the canvas's room.
            Layout.preferredHeight: Stage.landscape ? -1 : 470
            spacing: 4

            GridLayout {
                // The figures' columns read downwards, so that those that belong together stay
                // neighbours; the friend games read along each line, newest first.
                readonly property bool figures: tabs.currentIndex !== 2
                readonly property int rowCount: Math.ceil(visibleChildren.length / columns)
                // The width of one column, taken from the view's width: the grid's own follows
                // from its rows.
                readonly property real cellWidth: (scroll.width - 2 * scroll.gutter
                                                   - (columns - 1) * columnSpacing) / columns

                // A landscape panel's only friend game stands in the middle, a column wide.
                readonly property bool lone: !figures && Stage.landscape
                                             && visibleChildren.length === 1
                                             && visibleChildren[0].notice === false
                readonly property real loneMargin: (scroll.width - 2 * scroll.gutter
                                                    + records.columnGap) / 4

                objectName: "rows"
                Layout.fillWidth: true
                Layout.leftMargin: lone ? loneMargin : 0
                Layout.rightMargin: lone ? loneMargin : 0
                columns: figures ? records.figureColumns : Stage.landscape && !lone ? 2 : 1
                rows: figures ? Math.max(1, rowCount) : -1
                flow: figures ? GridLayout.TopToBottom : GridLayout.LeftToRight
                rowSpacing: scroll.spacing
                columnSpacing: records.columnGap
            }
        }

        // The place of the developers' aids, which only a build with their tools fills.
        Slot { objectName: "debugPlace"; Layout.fillWidth: true }
    }

    DialogFrame {
        objectName: "errorDialog"
        title: "通信エラー"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph {
            centered: true
            text: "オンラインの記録を取得できませんでした。\n前回取得した記録を表示します。"
        }
    }
}
