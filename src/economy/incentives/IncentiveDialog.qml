import QtQuick
import Diraraz.Kit

// The server's incentive: its title, message and button texts are set when it opens.
DialogFrame {
    title: " "
    buttons: [
        Button { objectName: "no"; text: "閉じる" },
        Button { objectName: "yes"; text: "開く"; skin: "primary" }
    ]

    ScrollView {
        Paragraph { objectName: "message"; centered: true }
    }
}
