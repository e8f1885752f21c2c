import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

DialogFrame {
    title: "利用規約"
    // A landscape window has the room to set the text at a reading width.
    widePanelWidth: Theme.readingWidth + 2 * padding
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    // The text comes in pieces, and only those in sight are laid out.
    RecyclingList {
        objectName: "scrollRect"
        Layout.preferredHeight: 440
        spacing: Theme.gapSmall

        Paragraph {}
    }
}
