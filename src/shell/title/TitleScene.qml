import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../records/name"

// The menu and, from the bottom up, all that opens over it. An empty item is the place of a screen
// that its controller loads when it is first needed.
ScreenFrame {
    id: scene

    TitleMenu { anchors.fill: scene.area }

    Item { objectName: "rules" }
    Item { objectName: "resumeQuestion" }
    Item { objectName: "settings" }
    NameChengeDialog { objectName: "nameDialog" }

    Item { objectName: "cardDesign" }

    Template {
        objectName: "exitDialog"

        QuestionFrame {
            title: "ゲームの終了"
            message: "ポルタリオを終了しますか？"
            noText: "キャンセル"
            yesText: "終了する"
        }
    }
}
