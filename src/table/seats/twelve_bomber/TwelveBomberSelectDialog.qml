import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Lies over the field and ends above the seat's buttons, which confirm the choice.
DialogFrame {
    id: dialog

    property bool peeking: false

    modal: false
    centerY: 400
    panelWidth: 422
    padding: 16
    spacing: 8
    // The panel only turns clear, since the peek button in it must keep the press.
    panel.opacity: peeking ? 0 : Theme.easeOut(shown)

    Template {
        objectName: "number"

        Button { width: 52; height: 52; horizontalPadding: 4; font.pixelSize: 20 }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize

        Heading { x: 4; height: parent.height; text: "12ボンバー"; color: Theme.goldPale }
        Heading { objectName: "progress"; anchors.centerIn: parent; color: Theme.text }

        Button {
            objectName: "peek"
            anchors.right: parent.right
            height: parent.height
            text: "場を見る"
            font.pixelSize: Theme.bodySize
        }
    }

    Paragraph { objectName: "instruction"; centered: true }
    Grid { objectName: "numbers"; Layout.alignment: Qt.AlignHCenter; columns: 7; spacing: 4 }

    Badge {
        parent: dialog.panel.parent
        x: (dialog.width - width) / 2
        y: dialog.panel.y - height / 2
        visible: dialog.peeking
        skin: "secondary"
        text: "離すと選択に戻ります"
    }
}
