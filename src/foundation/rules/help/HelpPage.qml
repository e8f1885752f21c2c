import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// One illustrated page: a column of HelpTopics, and two columns of them in a landscape window,
// each about as wide as text reads well.
GridLayout {
    columns: Stage.landscape ? 2 : 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.paneGap
}
