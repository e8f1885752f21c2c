import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// Asks whether to watch a video for coins. The controller writes the coins, and the views left
// where there is a limit.
DialogFrame {
    property alias coinsName: coins.objectName
    property alias message: message.text

    title: "動画でコインGET"
    panelWidth: Theme.dialogWidth - 2 * Theme.gap
    buttons: [
        Button { objectName: "no"; text: "やめる" },
        Button { objectName: "yes"; text: "動画を見る"; glyph: "icons/video"; skin: "primary" }
    ]

    Paragraph { id: message; centered: true; text: "動画を最後まで見ると\nコインがもらえます。" }
    // The views left today, where there is a limit. The controller marks the count in `countColor`.
    Paragraph {
        readonly property color countColor: Theme.countLeft

        objectName: "dayCountText"
        centered: true
        visible: text !== ""
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Picture { Layout.preferredWidth: 44; Layout.preferredHeight: 44; name: "coin" }
        Label {
            id: coins

            color: Theme.goldPale
            font.pixelSize: Theme.titleSize
            font.weight: Font.Black
        }
    }
}
