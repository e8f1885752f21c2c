import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Who plays, and what they hold: the name (a tap renames), the coins and the free coins.
Panel {
    implicitHeight: 58

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapSmall
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall

        Button {
            objectName: "nameButton"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchSize
            skin: "quiet"
            glyph: "icons/edit"
            glyphSize: 18
            text: " "

            FitLabel {
                objectName: "userName"
                x: 42
                width: parent.width - x - Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                font.weight: Font.Bold
            }
        }

        Picture { Layout.preferredWidth: 24; Layout.preferredHeight: 24; name: "coin" }
        Label { objectName: "coinText"; Layout.minimumWidth: 44; color: Theme.gold; font.weight: Font.Bold }

        Picture { Layout.preferredWidth: 26; Layout.preferredHeight: 26; name: "online/free_coin" }
        Label { objectName: "haveDailyTicketText"; color: Theme.success; font.weight: Font.Bold }
    }
}
