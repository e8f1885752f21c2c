import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The coins that a video has brought.
DialogFrame {
    property alias coinsName: amount.labelName

    title: "コイン獲得"
    panelWidth: Theme.dialogWidth - 2 * Theme.gap
    buttons: Button { objectName: "ok"; text: "ＯＫ"; skin: "primary" }

    CoinAmount { id: amount }
    Paragraph { centered: true; text: "コインを受け取りました！" }
}
