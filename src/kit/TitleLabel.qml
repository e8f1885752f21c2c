import QtQuick

// The name of a dialog or screen.
FitLabel {
    color: Theme.goldPale
    font.pixelSize: Theme.titleSize
    font.weight: Font.ExtraBold
    font.letterSpacing: 1
    horizontalAlignment: Text.AlignHCenter
}
