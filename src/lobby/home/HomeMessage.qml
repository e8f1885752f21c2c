import QtQuick
import Diraraz.Kit

// A dialog of the home: its content stacks in a column.
DialogFrame {
    spacing: Theme.gap
}
