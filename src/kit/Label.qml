import QtQuick

// One line of body text. It is plain unless its controller says otherwise.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.Medium
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
