import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// Slides in over the field, names the game's mission, and slides on.
Timeline {
    id: popUp

    readonly property real arrived: Theme.easeOut(phase(0, 0.35))
    readonly property real gone: Math.pow(phase(seconds - 0.3, seconds), 2)

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    seconds: 3

    Panel {
        x: (popUp.width - width) / 2 + 120 * (1 - popUp.arrived - popUp.gone)
        y: 216
        width: Theme.dialogWidth
        height: 84
        ornate: true
        opacity: popUp.arrived - popUp.gone

        Picture { objectName: "bonusIconImage"; x: 16; y: 14; width: 56; height: width }

        Column {
            x: 82
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 16

            Label { text: "今回のボーナス"; color: Theme.gold; font.weight: Font.ExtraBold }
            FitLabel { objectName: "popUpText"; width: parent.width; font.pixelSize: Theme.headingSize }
        }
    }
}
