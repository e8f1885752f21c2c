import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Compact, since it lies over the table while the player picks cards. `centerY` places it.
DialogFrame {
    modal: false
    centerY: 340
    panelWidth: 360
    padding: 16
    spacing: 2

    component Line: Heading {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }

    Line { objectName: "heading"; color: Theme.goldPale }
    Paragraph { objectName: "text"; centered: true }
    Line { objectName: "progress"; color: Theme.text }
    Spinner { objectName: "loading"; implicitWidth: 32; implicitHeight: 32 }
}
