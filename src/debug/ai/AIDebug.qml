import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The computer-player inspector: each button runs one search on the user's position and writes
// what it found to the log. It lies beside the column of the debug root, under the command
// debugger.
Panel {
    x: 160
    y: 220
    width: Theme.canvasWidth - x - Theme.gapSmall
    height: grid.implicitHeight + 2 * Theme.gapSmall

    component TestButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        font.pixelSize: Theme.captionSize
        skin: "quiet"
    }

    GridLayout {
        id: grid

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall
        columns: 2
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall

        TestButton { objectName: "monteCarlo"; text: "モンテカルロ" }
        TestButton { objectName: "monteCarlo10"; text: "モンテカルロ×10" }
        TestButton { objectName: "isolated"; text: "組める札" }
        TestButton { objectName: "heuristic"; text: "評価探索" }
        TestButton { objectName: "shortestCmb"; text: "最短分解" }
        TestButton { objectName: "unique"; text: "選択探索" }
    }
}
