import QtQuick

// The head of a section.
Label {
    color: Theme.gold
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
}
