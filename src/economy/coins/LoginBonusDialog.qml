import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The days of the login bonus with today's coins, and the balance that they make.
DialogFrame {
    title: "ログインボーナス"
    buttons: Button { objectName: "ok"; text: "ＯＫ"; skin: "primary" }

    Template { objectName: "loginBonusItem"; LoginBonusItem {} }

    Paragraph { centered: true; text: "本日のログインボーナスを獲得しました！" }

    Flow {
        objectName: "loginBonusItems"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 4 * 78 + 3 * spacing
        Layout.topMargin: Theme.gapSmall
        spacing: Theme.gapSmall
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Picture { Layout.preferredWidth: 40; Layout.preferredHeight: 40; name: "coin" }
        Label {
            objectName: "todayVolumeText"
            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.Black
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Caption { text: "所持コイン" }
        Label { objectName: "haveCoinText"; color: Theme.gold; font.weight: Font.Bold }
    }
}
