import QtQuick
import QtQuick.Layouts

// Turns pages: the buttons "previous" and "next", with the label "pageText" between them.
RowLayout {
    id: pager

    // False leaves only the label.
    property bool turnable: true

    // Unlike the back button of a title bar, which may stand right above.
    component Arrow: IconButton { skin: "quiet"; glyphColor: Theme.gold; radius: Theme.radius }

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    Arrow { objectName: "previous"; text: "前へ"; glyph: "icons/back"; visible: pager.turnable }

    Well {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize

        FitLabel {
            objectName: "pageText"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
    }

    Arrow { objectName: "next"; text: "次へ"; glyph: "icons/forward"; visible: pager.turnable }
}
