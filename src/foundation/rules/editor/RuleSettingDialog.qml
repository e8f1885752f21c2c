import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

Item {
    PageFrame {
        id: editor

        property string pageTitle: ""
        property bool editable: true

        objectName: "editor"
        trailing: Button {
            objectName: "openRuleHelp"
            implicitHeight: Theme.touchSize + 2
            horizontalPadding: Theme.gap
            text: "図解"
            glyph: "icons/book"
            glyphSize: 20
        }

        Label {
            Layout.alignment: Qt.AlignCenter
            text: editor.pageTitle + (editor.editable ? "" : "（変更できません）")
            color: Theme.textMuted
        }

        ScrollView {
            objectName: "scroll"
            spacing: Theme.gapSmall
        }

        Pager {}
    }

    DialogFrame {
        objectName: "explanation"
        buttons: Button { objectName: "close"; text: "閉じる"; shortcut: "Return" }

        ScrollView {
            objectName: "helpScroll"

            Paragraph { objectName: "helpText" }
        }
    }

    Item { objectName: "ruleHelp" }

    Template { objectName: "row"; RuleSettingContentNode {} }
}
