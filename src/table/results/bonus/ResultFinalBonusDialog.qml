import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import ".."

Item {
    Template { objectName: "blockTemplate"; ResultBonusNode {} }
    Template { objectName: "lineTemplate"; ResultBonusPlayerNode {} }

    ResultFrame {
        title: "ボーナス結果"
        buttons: Button { objectName: "finalResultButton"; text: "最終結果へ"; skin: "primary" }

        ScrollView { objectName: "blocks" }
    }
}
