import QtQuick
import Diraraz.Kit

// The title's entries into the developers' settings and maintenance switches.
Row {
    spacing: Theme.gapSmall

    component DebugEntry: Button {
        height: Theme.touchSize
        horizontalPadding: 10
        glyphSize: 16
        font.pixelSize: Theme.captionSize
    }

    DebugEntry { objectName: "debugSettingButton"; text: "デバッグ設定"; glyph: "icons/bug" }
    DebugEntry { objectName: "maintenanceDebugButton"; text: "メンテ再現"; glyph: "icons/clock" }
}
