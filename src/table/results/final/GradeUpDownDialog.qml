import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../effects"

// The banner of a new grade: the row of badges moves on by one, and the new one takes the middle.
ResultPopUp {
    id: banner

    // An odd number of pictures, with the new grade's in the middle.
    property var gradeIconList: []
    readonly property bool rising: player.clip === "Grade Up"
    readonly property real time: player.progress * up.length
    readonly property real moved: Theme.easeOut(phase(0.5, 1))

    function phase(from: real, to: real): real {
        return Math.max(0, Math.min(1, (time - from) / (to - from)))
    }

    ClipPlayer {
        id: player

        objectName: "gradeUpDownAnimator"

        Clip { id: up; name: "Grade Up"; length: 4 }
        Clip { name: "Grade Down"; length: up.length }
    }

    TitleLabel {
        objectName: "gradeUpDownText"
        Layout.fillWidth: true
        z: 1
        color: banner.rising ? Theme.gold : Theme.ice
        font.pixelSize: Theme.cutInSize
        font.weight: Font.Black
        scale: 1 + (banner.rising ? 0.15 * Math.sin(Math.PI * banner.phase(0.8, 1.2)) : 0)
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 170

        Light {
            name: banner.rising ? "effects/rays" : "effects/glow"
            width: 300
            tint: banner.rising ? Theme.gold : Theme.azure
            opacity: banner.moved * (banner.rising ? 0.8 : 0.3)
            rotation: 50 * Theme.easeOut(player.progress)
        }

        Repeater {
            model: banner.gradeIconList

            Picture {
                required property int index
                required property string modelData
                // Its distance from the middle, in badges.
                readonly property real offset: index - Math.floor(banner.gradeIconList.length / 2)
                                               + (1 - banner.moved) * (banner.rising ? 1 : -1)
                readonly property real nearness: Math.max(0, 1 - Math.abs(offset))

                objectName: "gradeIcon" + index
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 52 * offset + 42 * Math.sign(offset) * (1 - nearness)
                width: 132
                height: width
                scale: 0.36 + 0.64 * nearness
                opacity: Math.min(1, 0.4 * (3 - Math.abs(offset))) * (0.7 + 0.3 * nearness)
                name: modelData
            }
        }

        Sparks { progress: banner.rising ? banner.phase(0.8, 1.9) : 0; count: 18; reach: Qt.size(190, 130) }
    }

    Confetti {
        parent: banner.panel
        anchors.fill: parent
        progress: banner.rising ? banner.phase(0.8, up.length) : 0
    }
}
