import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import ".."
import "../../effects"

// A row of the round's result. One that rises lifts off and passes over those that fall, and an
// arrow beside its new job says which way it went.
ResultRow {
    id: row

    property int rise: 0
    property bool gained: false
    // Runs from 0 to 1 as the rows change places.
    property real moved: 0
    readonly property real beat: Math.sin(Math.PI * Math.min(1, 1.6 * count.progress))

    z: rise
    glory: moved
    plate.scale: 1 + 0.04 * Math.sign(rise) * Math.sin(Math.PI * moved)
    points.scale: gained ? 1 + 0.22 * beat : 1
    points.anchors.verticalCenterOffset: 9

    details: [
        Label {
            objectName: "jobText"
            color: Theme.goldPale
            font.pixelSize: Theme.bodySize - 1
            font.weight: Font.Bold
        },
        Picture {
            implicitWidth: 18
            implicitHeight: 18
            visible: row.rise !== 0
            opacity: row.moved
            name: row.rise > 0 ? "icons/up" : "icons/down"
            tint: row.rise > 0 ? Theme.success : Theme.warning
        }
    ]

    ClipPlayer { id: count; objectName: "countAnimator"; Clip { name: "Count"; length: 0.8 } }

    Label {
        objectName: "getPointText"
        parent: row.plate
        x: parent.width - width - 14
        y: 4
        color: row.gained ? Theme.success : Theme.textMuted
        font.weight: Font.ExtraBold
    }

    Sparks {
        parent: row.emblem
        progress: row.isWinner ? count.progress : 0
        count: 10
        size: Qt.size(22, 22)
        reach: Qt.size(70, 56)
    }
}
