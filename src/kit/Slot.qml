import QtQuick

// An empty place that its controller fills later with a view of its own, whose size it takes.
Item {
    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
}
