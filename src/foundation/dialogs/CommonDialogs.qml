import QtQuick

// The message lies on top, so that it can be closed while another wait goes on.
Item {
    anchors.fill: parent

    Loading { objectName: "loading" }
    InstantDialog { objectName: "instantDialog" }
    LinkDialog { objectName: "linkDialog" }
}
