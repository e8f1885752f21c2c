import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The next reward for playing: games played of games needed, and the coins it pays.
Well {
    implicitWidth: 150
    implicitHeight: 56

    Caption { x: Theme.gapSmall; y: 4; text: "プレイ報酬"; color: Theme.textMuted }

    Label {
        objectName: "playNum"
        x: Theme.gapSmall
        y: 24
        font.weight: Font.Bold
    }

    Row {
        x: parent.width - width - Theme.gapSmall
        y: 24
        spacing: 3

        Picture { width: 20; height: 20; name: "coin"; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "coinNum"; color: Theme.gold; font.weight: Font.Bold }
    }
}
