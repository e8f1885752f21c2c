import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import "bonus"
import "final"
import "round"

// The dialogs that end a round. Each is built when its turn comes.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Template { objectName: "resultRoundDialog"; ResultRoundDialog {} }
    Template { objectName: "friendBonusDialog"; FriendBonusDialog {} }
    Template { objectName: "resultFinalBonusDialog"; ResultFinalBonusDialog {} }
    Template { objectName: "resultFinalDialog"; ResultFinalDialog {} }
}
