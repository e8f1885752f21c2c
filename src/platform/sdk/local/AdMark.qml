import QtQuick
import Diraraz.Kit

// Tells an ad from the game, and says whose it is.
Row {
    property alias network: name.text

    spacing: Theme.gapSmall

    Badge { text: "広告"; skin: "primary" }
    Caption { id: name; anchors.verticalCenter: parent.verticalCenter }
}
