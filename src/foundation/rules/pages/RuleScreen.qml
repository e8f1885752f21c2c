import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

Item {
    PageFrame {
        id: frame

        property bool turnable: true

        objectName: "frame"
        title: "ルール確認・設定"
        spacing: Theme.gapSmall + 2

        Pager { turnable: frame.turnable }

        PageDots { objectName: "dots"; visible: frame.turnable }

        Item {
            objectName: "strip"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Button {
            objectName: "play"
            Layout.topMargin: Theme.gapSmall
            implicitWidth: 260
            text: "ゲームスタート"
            glyph: "icons/play"
            skin: "primary"
        }
    }

    Item { objectName: "editorPlace" }

    Template {
        objectName: "page"

        Grid {
            // How many pages' widths it lies to the right of the centre.
            property real slide: 0

            x: slide * Theme.canvasWidth
            width: parent.width
            height: parent.height
            columns: 3
            spacing: Theme.gapSmall + 2
        }
    }

    Template { objectName: "tile"; RuleContentNode {} }

    Template {
        objectName: "resetDialog"

        QuestionFrame { title: "ルールの初期化"; yesText: "初期化する"; noText: "キャンセル"; yesSkin: "danger" }
    }

    Template {
        objectName: "restartDialog"

        QuestionFrame {
            title: "確認"
            message: "新しくゲームを始めると、エンドレスの\n階級は引き継がれません。\nよろしいですか？"
            yesText: "始める"
            noText: "キャンセル"
        }
    }
}
