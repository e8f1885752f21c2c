import QtQuick
import Diraraz.Kit

// Tells an ad from the game. The ads are the game's own pictures, so the mark names nobody.
Item {
    implicitWidth: badge.implicitWidth
    implicitHeight: badge.implicitHeight

    Badge { id: badge; text: "広告"; skin: "primary" }
}
