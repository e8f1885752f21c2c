import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The stamps and effects that friend games lend for free, for a while.
DialogFrame {
    objectName: "friendFirstPlay"
    title: "フレンド対戦特典"
    closable: true
    buttons: [
        Button { objectName: "close"; text: "閉じる" },
        Button { objectName: "shopButton"; text: "ショップを見る"; skin: "primary" }
    ]

    Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 96; implicitHeight: 96; name: "stamps/1" }
    Paragraph { objectName: "text"; centered: true; font.pixelSize: Theme.compactSize }
}
