import QtQuick
import Diraraz.Kit

// The title of a round. It shows during the deal, so it keeps above the deck and darkens nothing.
CutIn {
    id: cutIn

    shade: 0
    centerY: 252

    Band {
        opened: Theme.easeOut(cutIn.phase(0, 0.2)) * (1 - cutIn.leaving)
        time: cutIn.time / 3
        breadth: 0.58
    }

    Light { tint: Theme.gold; zoom: 2; squash: 0.25; widen: cutIn.spread; opacity: 0.4 * cutIn.presence }

    Label {
        objectName: "roundText"
        x: 300 * (1 - Theme.easeOut(cutIn.phase(0.05, 0.4))) + 10 * (0.75 - cutIn.time)
           - 300 * cutIn.leaving * cutIn.leaving - width / 2
        y: -height / 2 - 3
        rotation: -2.4
        scale: 1.3
        opacity: cutIn.phase(0.05, 0.25) * (1 - cutIn.leaving)
        color: Theme.goldPale
        font.pixelSize: Theme.displaySize
        font.weight: Font.Black
        font.letterSpacing: 2
    }

    Sparks {
        progress: cutIn.phase(0.28, 1.2)
        count: 10
        size: Qt.size(22, 22)
        start: Qt.size(70, 15)
        reach: Qt.size(210, 60)
        fall: 0
        spread: cutIn.spread
    }
}
