import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// Two views longer than their room, between buttons: a column that scrolls and a list that builds
// only the rows in sight.
ScreenFrame {
    Button { objectName: "above"; x: 20; y: 70; text: "上" }

    ScrollView {
        objectName: "column"
        x: 20
        y: 130
        width: 410
        height: 260

        Repeater {
            model: 12

            Button {
                required property int index

                objectName: "item" + index
                Layout.fillWidth: true
                text: "項目" + index
            }
        }
    }

    RecyclingList {
        objectName: "list"
        x: 20
        y: 410
        width: 410
        height: 260
        model: 60

        Button {
            objectName: "row" + parent.index
            text: "行" + parent.index
        }
    }

    Button { objectName: "below"; x: 20; y: 690; text: "下" }
}
