import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// One illustrated page: a column of HelpTopics.
ColumnLayout {
    spacing: Theme.gap
}
