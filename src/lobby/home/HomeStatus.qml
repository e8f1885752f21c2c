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
            text: " "

            Picture {
                id: pencil

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "icons/edit"
            }

            FitLabel {
                objectName: "userName"
                x: pencil.x + pencil.width + Theme.gapSmall
                width: parent.width - x - Theme.gap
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
