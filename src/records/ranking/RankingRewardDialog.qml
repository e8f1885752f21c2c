import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Tells the player the rank reached and what it won.
DialogFrame {
    title: "ランキング報酬"
    spacing: Theme.gap
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Paragraph { objectName: "message"; centered: true }

    Well {
        Layout.fillWidth: true
        implicitHeight: 84

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Picture { objectName: "coin"; Layout.preferredWidth: 52; Layout.preferredHeight: 52; name: "coin" }
            FitLabel {
                objectName: "value"
                Layout.maximumWidth: 260
                color: Theme.gold
                font.pixelSize: Theme.displaySize
                font.weight: Font.Bold
                style: Text.Outline
                styleColor: Theme.ink
            }
        }
    }
}
