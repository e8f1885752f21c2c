import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../effects"

// The row of grades moves on by one, which brings the new grade to its middle.
ResultPopUp {
    id: banner

    // Five pictures, the new grade's in the middle. An empty name leaves a gap.
    property var gradeIconList: []

    readonly property bool rises: player.clip === "Grade Up"
    readonly property real moved: Theme.easeOut(Math.max(0, Math.min(1, 4 * player.progress - 1)))
    readonly property real cheer: rises ? Math.max(0, (player.progress - 0.4) / 0.6) : 0

    title: "ランクアップ"

    Item {
        Layout.fillWidth: true
        implicitHeight: 150

        ClipPlayer {
            id: player

            objectName: "gradeUpDownAnimator"

            Clip { name: "Grade Up"; length: 2 }
            Clip { name: "Grade Down"; length: 2 }
        }

        Light {
            width: 230
            name: "effects/rays"
            tint: Theme.gold
            rotation: 60 * player.progress
            opacity: banner.rises ? banner.moved : 0
        }

        Repeater {
            model: banner.gradeIconList

            Picture {
                required property int index
                required property string modelData
                // In places from the middle.
                readonly property real place: index - 2 + (banner.rises ? 1 : -1) * (1 - banner.moved)
                readonly property real near: Math.max(0, 1 - Math.abs(place))

                objectName: "gradeIcon" + index
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 54 * place + 36 * Math.sign(place) * (1 - near)
                width: 120
                height: width
                name: modelData
                scale: 0.42 + 0.58 * near
                opacity: (0.5 + 0.5 * near) * Math.min(1, 3 - Math.abs(place))
            }
        }

        Sparks { progress: banner.cheer; count: 20; start: Qt.size(40, 40); reach: Qt.size(190, 130) }
    }
}
