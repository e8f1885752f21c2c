import QtQuick
import Diraraz.Kit
import Diraraz.Platform

// A forbidden finish: warning tape closes off the table, and the broken rule is stamped on it.
CutIn {
    id: cutIn

    readonly property real impact: 0.26
    readonly property real aloft: 1 - Math.pow(phase(0.08, impact), 2)

    shade: 0.55
    shake: 8 * pulse(impact, 0.6)

    Rectangle {
        id: barrier

        anchors.centerIn: parent
        width: Stage.canvasWidth + 30
        height: 150 * Theme.easeOut(cutIn.entering) * (1 - cutIn.leaving)
        opacity: cutIn.presence
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.skins.danger.lip }
            GradientStop { position: 0.5; color: Theme.crimson }
            GradientStop { position: 1; color: Theme.skins.danger.lip }
        }

        // A tape along each edge, of as many lengths as it takes, that run opposite ways. Each length
        // overlaps the next by a stripe, so that no seam shows between them.
        Repeater {
            model: [-1, 1]

            Row {
                id: tape

                required property int modelData
                readonly property int lengths: Math.ceil((barrier.width + spacing) / (480 + spacing))

                x: modelData * (90 * cutIn.time % 30 - 15) - (implicitWidth - barrier.width) / 2
                y: (barrier.height * (1 + modelData) - height) / 2
                height: 18
                spacing: -30

                Repeater {
                    model: tape.lengths

                    // The end of a length is whole where its start is cut, so it lies on top.
                    Picture {
                        required property int index

                        z: -index
                        width: 480
                        height: tape.height
                        name: "effects/hazard"
                    }
                }
            }
        }
    }

    Shockwave {
        progress: cutIn.phase(cutIn.impact, 0.8)
        squash: 0.6
        widen: cutIn.spread
        tint: Theme.warning
    }

    Column {
        anchors.centerIn: parent
        scale: 1 + 1.6 * cutIn.aloft
        opacity: cutIn.phase(0.08, 0.2) * (1 - cutIn.leaving)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: width
                name: "icons/warning"
                tint: Theme.gold
            }

            TitleLabel { text: "反則あがり"; color: Theme.gold }
        }

        TitleLabel {
            objectName: "banText"
            width: Theme.dialogWidth
            color: Theme.ivory
            font.pixelSize: Theme.cutInSize
            style: Text.Outline
            styleColor: Theme.skins.danger.lip
        }
    }
}
