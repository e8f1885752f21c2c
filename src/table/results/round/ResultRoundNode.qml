import QtQuick
import Diraraz.Kit
import Diraraz.Platform
import ".."

// A row of the round's result. An arrow beside the new rank says whether it is a rise or a fall.
ResultRow {
    id: row

    property int rise: 0

    details: [
        Label { objectName: "jobText"; color: Theme.gold; font.pixelSize: Theme.bodySize - 1 },
        Picture {
            y: 4
            width: 16
            height: width
            visible: row.rise !== 0
            name: row.rise > 0 ? "icons/up" : "icons/down"
            tint: row.rise > 0 ? Theme.success : Theme.warning
        }
    ]

    figures: Label { objectName: "getPointText"; color: Theme.success; font.weight: Font.Bold }
}
