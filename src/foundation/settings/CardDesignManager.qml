import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

DialogFrame {
    title: "カードデザイン"
    buttons: Button { objectName: "close"; text: "決定"; skin: "primary" }

    Paragraph { centered: true; text: "お好みのデザインを選んでください。\n設定からいつでも変更できます。" }

    Heading { text: "おもて面" }
    Row { objectName: "faces"; Layout.alignment: Qt.AlignCenter; spacing: Theme.gap }

    Heading { text: "うら面" }
    Row { objectName: "backs"; Layout.alignment: Qt.AlignCenter; spacing: Theme.gap }

    Template { objectName: "node"; CardDesignNode { objectName: "choice" } }
}
