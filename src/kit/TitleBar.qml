import QtQuick
import Diraraz.Platform

// The head of a full screen, under the banner: a back button, the title, and room for controls
// at the right.
Item {
    id: bar

    default property alias trailing: trailingRow.data
    property alias title: titleLabel.text
    // The name by which the controller finds the back button; none leaves the button out.
    property string backName: "back"

    y: Theme.bannerHeight
    width: Theme.canvasWidth
    height: 68

    Picture {
        anchors.fill: parent
        anchors.topMargin: 4
        name: "kit/crest"
    }

    IconButton {
        objectName: bar.backName
        x: Theme.gap
        y: 10
        visible: bar.backName !== ""
        text: "戻る"
        glyph: "icons/back"
    }

    TitleLabel {
        id: titleLabel

        objectName: "title"
        x: Math.max(Theme.touchSize, trailingRow.width) + Theme.margin
        y: 12
        width: parent.width - 2 * x
        height: 42
    }

    Row {
        id: trailingRow

        x: parent.width - width - Theme.gap
        y: 33 - height / 2
        spacing: Theme.gapSmall
    }
}
