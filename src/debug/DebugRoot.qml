import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The developers' panel of the card table: one small button at the left edge, between the redeal
// button and the seat on the left, that folds out a column of aids over that seat. It stays clear
// of the player's hand. The table builds it only with the debug switch on.
Item {
    x: Theme.gapSmall
    y: 176
    width: column.implicitWidth
    height: column.implicitHeight

    component DebugButton: Button {
        Layout.fillWidth: true
        font.pixelSize: Theme.captionSize
        skin: "quiet"
    }

    ColumnLayout {
        id: column

        spacing: Theme.gapSmall

        Button {
            objectName: "toggle"
            Layout.preferredHeight: 32
            font.pixelSize: Theme.captionSize
            text: "DEBUG ▼"
            skin: "danger"
        }

        Panel {
            objectName: "menu"
            Layout.preferredWidth: 148
            implicitHeight: tools.implicitHeight + 2 * Theme.gapSmall

            ColumnLayout {
                id: tools

                objectName: "tools"
                x: Theme.gapSmall
                y: Theme.gapSmall
                width: parent.width - 2 * Theme.gapSmall
                spacing: Theme.gapSmall

                DebugButton { objectName: "defectReport"; text: "報告送信" }
                DebugButton { objectName: "bonusResult"; text: "仮リザルト" }
                DebugButton { objectName: "handDebugOpen"; text: "手札編集" }
                DebugButton { objectName: "recordTest"; text: "記録テスト" }
                DebugButton { objectName: "aiDebugOpen"; text: "AI検証" }
                DebugButton { objectName: "title"; text: "タイトル" }
            }
        }
    }
}
