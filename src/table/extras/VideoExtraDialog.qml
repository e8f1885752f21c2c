import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Offers an extra of single play in return for a rewarded video.
DialogFrame {
    property alias glyph: emblem.name
    property alias message: message.text
    property alias note: note.text
    property alias declineText: decline.text

    closable: true
    buttons: [
        Button { id: decline; objectName: "decline" },
        Button { objectName: "watch"; text: "動画を見る"; glyph: "icons/video"; skin: "primary" }
    ]

    Picture {
        id: emblem

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        tint: Theme.gold
    }
    Paragraph { id: message; centered: true }
    Caption { id: note; Layout.alignment: Qt.AlignHCenter }
}
