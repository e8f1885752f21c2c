import QtQuick
import Diraraz.Kit

// A row with one on/off setting.
ListRow {
    Button {
        objectName: "button"
        implicitWidth: 96
        implicitHeight: Theme.touchSize + 2
        font.pixelSize: Theme.bodySize
    }
}
