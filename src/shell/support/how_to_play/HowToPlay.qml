import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    PageFrame {
        objectName: "index"
        title: tabs.model[tabs.currentIndex]
        spacing: Theme.gapSmall + 4

        Tabs { id: tabs; objectName: "tabs"; model: ["遊び方", "ルールヘルプ"] }

        ScrollView {
            visible: tabs.currentIndex === 0

            ColumnLayout { objectName: "pages"; spacing: 4 }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: tabs.currentIndex === 1

            Grid { objectName: "ruleTiles"; anchors.fill: parent; columns: 3; spacing: Theme.gapSmall + 2 }
        }

        Button {
            objectName: "tutorials"
            Layout.fillWidth: true
            text: "チュートリアルで練習する"
            glyph: "icons/play"
            skin: "primary"
        }

        Button {
            objectName: "opinionForm"
            Layout.fillWidth: true
            text: "ルールへのご意見・ご要望"
            glyph: "icons/chat"
            skin: "quiet"
        }

        Template {
            objectName: "howToPlayBase"

            ListButton { implicitHeight: Theme.controlHeight - 1 }
        }

        Template {
            objectName: "howToPlayHelpBase"

            Tile {
                width: (parent.width - 2 * parent.spacing) / 3
                height: (parent.height - 5 * parent.spacing) / 6
                glyphSize: 40
                glyphColor: "white"
                spacing: 0
                font.pixelSize: Theme.bodySize - 1
            }
        }
    }

    PageFrame {
        id: viewer

        property string pageFile: ""

        objectName: "viewer"

        ScrollView {
            objectName: "scroll"

            Loader { Layout.fillWidth: true; source: viewer.pageFile && "pages/" + viewer.pageFile }
        }

        Pager {}
    }

    Item { objectName: "ruleHelp" }
}
