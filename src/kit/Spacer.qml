import QtQuick
import QtQuick.Layouts

// Takes up what a row or column has to spare.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
