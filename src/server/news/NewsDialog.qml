import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

DialogFrame {
    title: "お知らせ"
    // A landscape window has the room to set each notice at a reading width.
    widePanelWidth: Theme.readingWidth + 2 * padding
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Template { objectName: "row"; NewsNode {} }

    // A fixed height keeps the rows in their places when one unfolds.
    ScrollView { objectName: "scrollRect"; Layout.preferredHeight: 440 }
}
