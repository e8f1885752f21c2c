import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    anchors.fill: parent

    Template { objectName: "nodeOriginal"; FriendBonusHelpNode {} }

    DialogFrame {
        objectName: "helpFrame"
        title: "ボーナスミッション"
        closable: true
        closeIsMain: true

        Paragraph { centered: true; text: "ミッションで一番になったプレイヤーに\nボーナスポイントが入ります。" }
        ScrollView { objectName: "nodeParent"; spacing: Theme.gapSmall }
    }
}
