import QtQuick

// A sunken box: the ground of text fields and of figures set apart from a panel.
Rectangle {
    property bool focused: false
    property bool hovered: false

    radius: Theme.radius
    color: Theme.well
    border.color: focused ? Theme.gold : hovered && enabled ? Theme.textMuted : Theme.line
    border.width: focused ? 2 : 1
}
