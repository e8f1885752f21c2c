pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Sums a lesson up, and leads on to the next or back to the title.
DialogFrame {
    id: dialog

    required property string number
    required property string lessonTitle
    required property var recap
    required property bool hasNext

    title: hasNext ? "レッスンクリア！" : "全レッスン終了！"
    buttons: [
        Button { objectName: "exit"; text: "タイトルへ"; skin: dialog.hasNext ? "secondary" : "primary" },
        Button { objectName: "nextTutorial"; visible: dialog.hasNext; text: "次のレッスン"; skin: "primary" }
    ]

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        name: dialog.hasNext ? "icons/star" : "icons/trophy"
        tint: Theme.gold
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 0

        Caption { Layout.alignment: Qt.AlignHCenter; text: dialog.number }
        Heading { Layout.alignment: Qt.AlignHCenter; text: dialog.lessonTitle }
    }

    Well {
        Layout.fillWidth: true
        implicitHeight: points.height + 2 * Theme.gap

        Column {
            id: points

            x: Theme.gap
            y: Theme.gap
            spacing: Theme.gapSmall + 2

            Repeater {
                model: dialog.recap

                Row {
                    id: point

                    required property string modelData

                    spacing: Theme.gapSmall + 2

                    Picture { y: 2; width: 20; height: 20; name: "icons/check"; tint: Theme.success }
                    Label { text: point.modelData }
                }
            }
        }
    }
}
