import QtQuick
import Diraraz.Kit

DialogFrame {
    title: "メニュー"
    closable: true
    spacing: Theme.gapSmall + 2

    ListButton {
        objectName: "rulesInForce"
        glyph: "icons/rules"
        text: "ルール確認"
        detail: "このゲームのルールを見る"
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
        text: "ゲームをやめる"
        detail: "保存せずにタイトルへ戻ります"
        textColor: Theme.warning
    }
}
