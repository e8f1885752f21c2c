import QtQuick

// Small print beside or under something else.
Label {
    color: Theme.textMuted
    font.pixelSize: Theme.captionSize
}
