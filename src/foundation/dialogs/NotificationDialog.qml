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

    Heading { objectName: "heading"; Layout.alignment: Qt.AlignHCenter; color: Theme.goldPale }
    Paragraph { objectName: "text"; centered: true }
    Heading { objectName: "progress"; Layout.alignment: Qt.AlignHCenter; color: Theme.text }
    Spinner { objectName: "loading"; implicitWidth: 32; implicitHeight: 32 }
}
