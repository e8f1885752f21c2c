import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "../../lobby/friend"

// All cut-ins of the table. Each is built when it is first played, and none takes input.
Item {
    id: cutIns

    // How much larger the cut-ins' figures show than on a tall table, so that they fill a wide
    // field as they fill a narrow one. The table's C++ draws them ahead at that size.
    readonly property real figureScale: Stage.landscape ? 1.25 : 1

    width: Stage.canvasWidth
    height: Theme.canvasHeight

    Template {
        objectName: "bonusPopUp"

        FriendBonusPopUp { x: (cutIns.width - width) / 2 }
    }
    Template { objectName: "finishLogo"; FinishLogo {} }

    Template { objectName: "round"; RoundCutIn {} }
    Template { objectName: "start"; DashCutIn { logo: "logos/cutin_start" } }
    Template { objectName: "normal"; DashCutIn {} }
    Template { objectName: "ban"; BanCutIn {} }
    Template { objectName: "fall"; FallCutIn {} }
    Template { objectName: "finish"; FinishCutIn {} }
    Template { objectName: "revolution"; SlamCutIn { logo: "logos/cutin_revolution" } }
    Template { objectName: "otherRevolution"; SlamCutIn {} }

    Template {
        objectName: "reversalRevolution"

        SlamCutIn { logo: "logos/cutin_counter_revolution"; glow: Theme.azure; turn: 180 }
    }
}
