import QtQuick
import Diraraz.Kit
import "../../economy/missions"

ScreenFrame {
    Button { objectName: "beginnerMissionButton"; text: "ビギナーミッション"; y: 100 }
    Button { objectName: "missionBingoButton"; text: "ミッションビンゴ"; y: 160 }
    Template { objectName: "beginnerCard"; MissionBingoDialog { beginner: true } }
    Template { objectName: "bingoCard"; MissionBingoDialog {} }
}
