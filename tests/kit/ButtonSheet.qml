import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Every button skin at rest, under the pointer, pressed and disabled.
ScreenFrame {
    ColumnLayout {
        x: Theme.margin
        y: 68
        width: parent.width - 2 * x
        spacing: 8

        Repeater {
            model: ["primary", "secondary", "danger", "quiet", "bt_1_1", "bt_1_2"]

            ButtonRow {
                id: row

                required property string modelData

                spacing: 8

                Button { skin: row.modelData; text: "決定" }
                ButtonFace { look: Theme.skins[row.modelData]; hovered: true; implicitWidth: 70; implicitHeight: 50 }
                Button { skin: row.modelData; text: "押下"; down: true }
                Button { skin: row.modelData; text: "無効"; enabled: false }
            }
        }

        ButtonRow {
            Button { text: "ルール確認"; glyph: "icons/rules" }
            Button { text: "ゲームスタート"; glyph: "icons/play"; skin: "primary" }
        }
        RowLayout {
            spacing: Theme.gap

            IconButton { text: "設定"; glyph: "icons/settings"; Badge { pinned: true } }
            IconButton { text: "お知らせ"; glyph: "icons/bell"; Badge { pinned: true; text: "3" } }
            IconButton { text: "追加"; glyph: "icons/plus"; skin: "primary" }
            IconButton { text: "削除"; glyph: "icons/trash"; skin: "danger" }
            IconButton { text: "ヘルプ"; glyph: "icons/help"; skin: "quiet" }
            IconButton { text: "戻す"; glyph: "icons/undo"; enabled: false }
            Badge { text: "NEW"; skin: "primary" }
        }
        ButtonRow {
            Tile { text: "使用中"; glyph: "icons/cards"; skin: "bt_5_2" }
            Tile { text: "未使用"; glyph: "icons/cards"; skin: "bt_5_1" }
            Tile { text: "初期化"; glyph: "icons/reset"; skin: "bt_1_3" }
        }
        ButtonRow {
            Tile { text: "シングル"; glyph: "icons/person"; skin: "bt_6_1"; glyphColor: "#FBD765"; implicitHeight: 130; font.pixelSize: Theme.titleSize }
            Tile { text: "オンライン"; glyph: "icons/globe"; skin: "bt_6_2"; implicitHeight: 130; font.pixelSize: Theme.titleSize }
        }
    }
}
