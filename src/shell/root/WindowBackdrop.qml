import QtQuick
import Diraraz.Kit

Backdrop {
    anchors.fill: parent
}
