import QtQuick
import Diraraz.Kit
import "../../../lobby/rules"

ScreenFrame {
    OnlineRuleManager { objectName: "ruleViewer" }
}
