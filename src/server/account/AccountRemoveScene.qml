import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

ScreenFrame {
    id: scene

    property bool done: false

    TitleBar { title: "アカウント削除"; backName: "" }

    Panel {
        anchors.centerIn: scene.area
        width: scene.width - 2 * Theme.gap
        height: column.implicitHeight + 4 * Theme.margin
        ornate: true

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin + Theme.gapSmall

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                name: scene.done ? "icons/check" : "icons/clock"
                tint: scene.done ? Theme.success : Theme.goldDeep
            }

            Paragraph { objectName: "stateText"; centered: true; lineHeight: 1.3 }

            Button {
                objectName: "quit"
                implicitWidth: 240
                text: "アプリを終了"
                glyph: "icons/exit"
                skin: "primary"
            }
        }
    }
}
