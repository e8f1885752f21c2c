import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

PageFrame {
    id: help

    property int pageNum: -1

    spread: true
    // In the order of the categories.
    readonly property var ruleHelpList: [
        "Revolution", "Stairs", "Bound", "Cuts", "ElevenBack", "Joker", "Fall", "Ban", "Skip",
        "Reverse", "SevenSend", "TenThrow", "TwelveBomber", "DownNumber", "Progress", "CardChenge",
        "CpuLevel"
    ]

    ScrollView {
        objectName: "scroll"

        Loader {
            Layout.fillWidth: true
            source: help.pageNum < 0 ? "" : `pages/${help.ruleHelpList[help.pageNum]}Help.qml`
        }
    }

    Pager {}
}
