import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The buttons under a result. They take up their room from the start, and fade in when `shown`.
ColumnLayout {
    required property bool shown

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gapSmall + 2
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.easeMs } }
}
