import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

DialogFrame {
    modal: false
    centerY: Theme.fieldCenterY
    panelWidth: 380
    title: "12ボンバー"

    Template {
        objectName: "number"

        Rectangle {
            width: 52
            height: 68
            radius: Theme.radiusSmall
            color: Theme.ivory
            border.color: Theme.gold
            border.width: 2

            FitLabel {
                objectName: "value"
                anchors.fill: parent
                anchors.margins: 4
                color: Theme.crimson
                font.pixelSize: Theme.displaySize
                font.weight: Font.ExtraBold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ColumnLayout {
        objectName: "named"
        spacing: Theme.gap

        Row { objectName: "numbers"; Layout.alignment: Qt.AlignHCenter; spacing: 4 }
        Paragraph { centered: true; text: "この数字のカードを全員が捨てます" }
    }

    Paragraph { objectName: "declined"; centered: true; text: "12ボンバーをパスしました" }
}
