import QtQuick
import Diraraz.Kit

// No video could be shown, or its coins could not be had.
DialogFrame {
    title: "エラー"
    panelWidth: Theme.dialogWidth - 2 * Theme.gap
    buttons: Button { objectName: "ok"; text: "ＯＫ"; skin: "primary" }

    Paragraph {
        centered: true
        text: "動画の再生、または報酬の受け取りに\n失敗しました。\n時間をおいて再度お試しください。"
    }
}
