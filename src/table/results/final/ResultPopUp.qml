import QtQuick
import Diraraz.Kit

// A small dialog over the final result.
DialogFrame {
    panelWidth: Theme.dialogWidth - 2 * Theme.gap
    buttons: Button { objectName: "ok"; text: "ＯＫ"; skin: "primary" }
}
