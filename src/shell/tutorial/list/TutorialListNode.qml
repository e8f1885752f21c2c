import QtQuick
import Diraraz.Kit

// One lesson: its number, its title and what it is about.
ListButton {
    id: row

    property string number: ""
    property string lessonTitle: ""
    property string summary: ""
    property bool unread: false

    implicitHeight: 88

    Column {
        parent: row
        x: 18
        anchors.verticalCenter: parent.verticalCenter

        Caption { text: row.number; color: Theme.gold; font.weight: Font.Bold }
        Heading { text: row.lessonTitle; color: Theme.text }
        Caption { text: row.summary }
    }

    Badge { objectName: "unreadObje"; visible: row.unread; text: "未読" }
}
