import QtQuick
import QtQuick.Templates as T
import Diraraz.Kit
import Diraraz.Platform

// An entry into a mode of play, with a bubble for what there is to say about it.
Button {
    id: tile

    required property string picture
    required property string blurb
    // The picture stands beside the words rather than over them.
    property bool wide: false
    // The picture keeps within the tile's sides, however narrow it is for its height.
    property bool pictureInside: false
    property alias popText: pop.text
    readonly property bool open: skin === "bt_6_1"

    display: T.AbstractButton.IconOnly
    skin: "bt_6_2"
    radius: Theme.radiusLarge

    Picture {
        readonly property real room: tile.height - words.height - Theme.margin

        x: tile.wide ? Theme.margin : (tile.width - width) / 2
        y: (tile.wide ? (tile.height - height) / 2 - 2 : Theme.gapSmall + (room - height) / 2)
           + (tile.down ? 2 : 0)
        width: height * 4 / 3
        height: tile.wide ? tile.height - Theme.gap
                          : tile.pictureInside ? Math.min(room, (tile.width - Theme.gap) * 3 / 4) : room
        name: tile.picture
        opacity: tile.open ? 1 : 0.55
    }

    Column {
        id: words

        x: tile.wide ? tile.width * 0.45 : Theme.gapSmall
        y: (tile.wide ? (tile.height - height) / 2 - 4 : tile.height - height - Theme.gap)
           + (tile.down ? 2 : 0)
        width: tile.width - x - (tile.wide ? Theme.gap : Theme.gapSmall)
        spacing: tile.wide ? 0 : -3

        FitLabel {
            width: parent.width
            text: tile.text
            color: tile.textColor
            font.pixelSize: tile.wide ? Theme.displaySize : Theme.titleSize
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
        }

        FitLabel {
            width: parent.width
            text: tile.blurb
            color: tile.open ? Theme.goldPale : tile.textColor
            font.pixelSize: tile.wide ? Theme.bodySize : Theme.captionSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Badge {
        objectName: "attention"
        x: parent.width - width - 10
        y: 16
        text: "！"
        skin: "primary"
        visible: false
    }

    Bubble {
        id: pop

        objectName: "pop"
        x: (tile.width - width) / 2
        y: 10 - height
        maximumWidth: tile.width + Theme.gap
        visible: false
    }
}
