import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The rules of a room, and the explanation of one of them over it.
Item {
    anchors.fill: parent

    DialogFrame {
        objectName: "dialog"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Template { objectName: "node"; OnlineRuleNode {} }

        ScrollView { objectName: "scroll"; Layout.preferredHeight: 430; spacing: 4 }

        Paragraph {
            objectName: "footer"
            centered: true
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
        }
    }

    DialogFrame {
        objectName: "helpDialog"
        buttons: Button { objectName: "helpClose"; text: "閉じる"; shortcut: "Return" }

        ScrollView {
            objectName: "helpScroll"

            Paragraph { objectName: "helpInfo" }
        }
    }
}
