import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    PageFrame {
        id: index

        // A column of a reading width, or in a landscape window two of them side by side.
        readonly property real columnWidth: spreading ? Theme.readingWidth : Theme.canvasWidth

        objectName: "index"
        title: tabs.model[tabs.currentIndex]
        spacing: Theme.gapSmall + 4
        spread: true

        Tabs {
            id: tabs

            objectName: "tabs"
            Layout.maximumWidth: index.spreading ? index.columnWidth : Number.POSITIVE_INFINITY
            Layout.alignment: Qt.AlignHCenter
            model: ["遊び方", "ルールヘルプ"]
        }

        ScrollView {
            Layout.maximumWidth: index.spreading ? 2 * index.columnWidth + Theme.paneGap
                                                 : Number.POSITIVE_INFINITY
            Layout.alignment: Qt.AlignHCenter
            visible: tabs.currentIndex === 0

            GridLayout {
                objectName: "pages"
                columns: index.spreading ? 2 : 1
                columnSpacing: Theme.paneGap
                rowSpacing: 4
                // Down the first column, then the second.
                flow: index.spreading ? GridLayout.TopToBottom : GridLayout.LeftToRight
                rows: index.spreading ? Math.ceil(children.length / 2) : -1
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: tabs.currentIndex === 1

            Grid {
                objectName: "ruleTiles"
                anchors.fill: parent
                columns: index.spreading ? 6 : 3
                spacing: Theme.gapSmall + 2
            }
        }

        Button {
            objectName: "tutorials"
            Layout.fillWidth: true
            Layout.maximumWidth: index.spreading ? index.columnWidth : Number.POSITIVE_INFINITY
            text: "チュートリアルで練習する"
            glyph: "icons/play"
            skin: "primary"
        }

        Button {
            objectName: "opinionForm"
            Layout.fillWidth: true
            Layout.maximumWidth: index.spreading ? index.columnWidth : Number.POSITIVE_INFINITY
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
                readonly property int rows: Math.ceil(parent.children.length / parent.columns)

                width: (parent.width - (parent.columns - 1) * parent.spacing) / parent.columns
                height: (parent.height - (rows - 1) * parent.spacing) / rows
                // Larger on the wider tiles of a landscape window.
                glyphSize: index.spreading ? 56 : 40
                glyphColor: "white"
                spacing: index.spreading ? Theme.gapSmall : 0
                font.pixelSize: index.spreading ? Theme.bodySize + 1 : Theme.bodySize - 1
            }
        }
    }

    PageFrame {
        id: viewer

        property string pageFile: ""

        objectName: "viewer"
        spread: true

        // In a landscape window the titles of all pages stand beside the page as its index, and
        // the page takes a reading width.
        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: viewer.spreading ? chapters.Layout.preferredWidth + Theme.paneGap
                                                    + Theme.readingWidth
                                                  : Number.POSITIVE_INFINITY
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.paneGap

            ColumnLayout {
                id: chapters

                objectName: "chapters"
                Layout.fillWidth: false
                Layout.preferredWidth: Theme.canvasWidth - 2 * Theme.margin
                Layout.alignment: Qt.AlignTop
                visible: viewer.spreading
                spacing: 4
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: viewer.spreading ? Theme.readingWidth : Number.POSITIVE_INFINITY
                Layout.fillHeight: true
                spacing: Theme.gap

                ScrollView {
                    objectName: "scroll"

                    Loader { Layout.fillWidth: true; source: viewer.pageFile && "pages/" + viewer.pageFile }
                }

                Pager {}
            }
        }

        Template {
            objectName: "chapterBase"

            ListButton {
                property bool current: false

                implicitHeight: Theme.controlHeight - 1
                textColor: current ? Theme.gold : Theme.text
            }
        }
    }

    Item { objectName: "ruleHelp" }
}
