import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// A ranked player's profile: name, grade and the figures of every kind of ranking. In a landscape
// window the figures stand in two columns, each read from the top down, under a plate as wide.
DialogFrame {
    title: "プロフィール"
    spacing: Theme.gap
    widePanelWidth: 2 * Theme.dialogWidth
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Well {
        Layout.fillWidth: true
        implicitHeight: 96

        Picture { objectName: "grade"; x: 10; y: 12; width: 72; height: width }

        ColumnLayout {
            x: 94
            y: 10
            width: parent.width - x - 14
            height: parent.height - 2 * y
            spacing: 2

            FitLabel {
                objectName: "name"
                Layout.fillWidth: true
                font.pixelSize: Theme.headingSize
                font.weight: Font.Bold
            }
            Caption { objectName: "roomName"; Layout.fillWidth: true; elide: Text.ElideRight }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                ProgressBar {
                    objectName: "gradeMeter"
                    Layout.fillWidth: true
                    implicitHeight: 16
                }
                FitLabel {
                    objectName: "gradePoint"
                    Layout.preferredWidth: Math.max(92, implicitWidth)
                    Layout.maximumWidth: parent.width * 0.6
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Theme.compactSize
                    font.weight: Font.Bold
                }
            }
        }
    }

    Template { objectName: "node"; OnlineUserProfileNode {} }

    GridLayout {
        objectName: "statsList"
        Layout.fillWidth: true
        flow: Stage.landscape ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columns: 1
        rows: Math.ceil(children.length / 2)
        rowSpacing: 3
        columnSpacing: Theme.gap
    }
}
