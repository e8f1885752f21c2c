import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// The cloth of the table, twice, so that a new colour can fade in over the old.
ScreenFrame {
    background: ""

    Picture { objectName: "backBeforeImage"; anchors.fill: parent; z: -1; visible: false }
    Picture { objectName: "backAfterImage"; anchors.fill: parent; z: -1; name: "backgrounds/table" }
}
