import QtQuick
import QtQuick.Layouts

// Buttons side by side at equal widths. The main action goes last.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.maximumWidth: Number.POSITIVE_INFINITY
    spacing: Theme.gap
}
