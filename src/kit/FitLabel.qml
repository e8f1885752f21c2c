import QtQuick

// A label that shrinks rather than overflow the width it is given.
Label {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallestSize
}
