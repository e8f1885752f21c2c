import QtQuick
import Diraraz.Kit

// A rank's title: gold for the rich, dull for the poor.
Label {
    required property int jobIndex

    color: [Theme.textMuted, Theme.textMuted, Theme.success, Theme.goldPale, Theme.gold][jobIndex]
    font.weight: Font.Bold
}
