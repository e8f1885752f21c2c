import QtQuick
import QtQuick.Layouts

// A dialog that takes the whole screen: a title bar whose back button is "close", a column of
// content and a row of buttons along the bottom.
DialogBase {
    id: page

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property alias title: bar.title
    property alias trailing: bar.trailing
    property alias spacing: body.spacing
    property bool closable: true

    InputShield { anchors.fill: parent }

    ScreenFrame {
        opacity: Theme.easeOut(page.shown)

        TitleBar { id: bar; backName: page.closable ? "close" : "" }

        ColumnLayout {
            id: body

            x: Theme.margin + 32 * (1 - Theme.easeOut(page.shown))
            y: bar.y + bar.height + Theme.gapSmall
            width: parent.width - 2 * Theme.margin
            height: buttonRow.y - y - (buttonRow.height > 0 ? Theme.gap : 0)
            spacing: Theme.gap
        }

        ButtonRow {
            id: buttonRow

            x: Theme.margin
            y: parent.height - height - Theme.margin
            width: parent.width - 2 * x
        }
    }
}
