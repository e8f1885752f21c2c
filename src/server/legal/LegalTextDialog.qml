import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

DialogFrame {
    title: "利用規約"
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    // The text comes in pieces, and only those in sight are laid out.
    RecyclingList {
        objectName: "scrollRect"
        Layout.preferredHeight: 440
        spacing: Theme.gapSmall

        Paragraph {}
    }
}
