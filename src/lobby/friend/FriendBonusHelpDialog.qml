import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The nine missions, each with its picture. In a landscape window the words about them stand
// beside the list, which so finds the room to show all nine at once.
Item {
    anchors.fill: parent

    Template { objectName: "nodeOriginal"; FriendBonusHelpNode {} }

    DialogFrame {
        id: dialog

        // The list's width in a landscape window, where the words about it stand at its left.
        readonly property real listWidth: 370

        objectName: "helpFrame"
        title: "ボーナスミッション"
        closable: true
        closeIsMain: true
        widePanelWidth: words.Layout.preferredWidth + Theme.paneGap + listWidth + 2 * padding

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            columns: Stage.landscape ? 2 : 1
            columnSpacing: Theme.paneGap
            rowSpacing: dialog.spacing

            Paragraph {
                id: words

                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: !Stage.landscape
                centered: !Stage.landscape
                text: "ミッションで一番になったプレイヤーに\nボーナスポイントが入ります。"
            }
            ScrollView {
                objectName: "nodeParent"
                Layout.preferredWidth: Stage.landscape ? dialog.listWidth : -1
                spacing: Theme.gapSmall
            }
        }
    }
}
