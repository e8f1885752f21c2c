import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../../lobby/friend"
import ".."

Item {
    Template { objectName: "blockTemplate"; ResultBonusNode {} }
    Template { objectName: "lineTemplate"; ResultBonusPlayerNode {} }

    ResultFrame {
        id: frame

        title: "ボーナス結果"
        buttons: Button { objectName: "finalResultButton"; text: "最終結果へ"; skin: "primary" }

        IconButton {
            objectName: "bonusHelpButton"
            parent: frame.panel
            x: 10
            y: -12
            text: "ボーナスについて"
            glyph: "icons/help"
        }

        ScrollView { objectName: "blocks" }
    }

    FriendBonusHelpDialog { objectName: "friendBonusHelpDialog" }
}
