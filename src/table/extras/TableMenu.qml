import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// A wide table shows the entries two abreast, so that the menu stands clear of the hand and of the
// turn's gauge under it.
DialogFrame {
    id: menu

    required property string activity

    title: "メニュー"
    closable: true
    spacing: Theme.gapSmall + 2
    panelWidth: Stage.landscape ? 2 * Theme.dialogWidth - 2 * Theme.margin : Theme.dialogWidth
    centerY: Stage.landscape ? Theme.fieldCenterY : (Theme.bannerHeight + height) / 2

    GridLayout {
        Layout.fillWidth: true
        columns: Stage.landscape ? 2 : 1
        rowSpacing: menu.spacing
        columnSpacing: menu.spacing

        ListButton {
            objectName: "rulesInForce"
            glyph: "icons/rules"
            text: "ルール確認"
            detail: "この" + menu.activity + "のルールを見る"
        }
        ListButton {
            objectName: "howToPlay"
            glyph: "icons/book"
            text: "遊び方"
            detail: "カードの強さや出し方を調べる"
        }
        ListButton {
            objectName: "openSettings"
            glyph: "icons/settings"
            text: "設定"
            detail: "サウンドや自動パスなど"
        }
        ListButton {
            objectName: "reportDefect"
            glyph: "icons/bug"
            text: "不具合報告"
            detail: "おかしな動きを知らせる"
        }
        ListButton {
            objectName: "saveAndLeave"
            glyph: "icons/clock"
            text: "中断する"
            detail: "あとで続きから再開できます"
        }
        ListButton {
            objectName: "abandon"
            glyph: "icons/exit"
            text: menu.activity + "をやめる"
            detail: "保存せずにタイトルへ戻ります"
            textColor: Theme.warning
        }
    }
    Paragraph {
        // An online game has no way out: the room plays on with or without the player.
        objectName: "onlineNote"
        Layout.topMargin: Theme.gapSmall
        centered: true
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
        text: "オンライン対戦は途中でやめられません。\nメニューを開いている間も対戦は進みます。"
    }
}
