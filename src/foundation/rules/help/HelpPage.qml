import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One illustrated page: a column of HelpTopics, and two columns of them in a landscape window
// where the page is wide enough, each about as wide as text reads well and none narrower than
// its pictures need.
GridLayout {
    readonly property real narrowestColumn: 320

    columns: Stage.landscape && width >= 2 * narrowestColumn + columnSpacing ? 2 : 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.paneGap
}
