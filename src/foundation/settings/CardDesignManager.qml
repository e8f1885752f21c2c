import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

DialogFrame {
    id: dialog

    title: "カードデザイン"
    buttons: Button { objectName: "close"; text: "決定"; skin: "primary" }

    Paragraph { centered: true; text: "お好みのデザインを選んでください。\n設定からいつでも変更できます。" }

    // The faces and the backs: side by side in a landscape window, the backs under the faces in a
    // portrait one.
    GridLayout {
        id: choices

        Layout.fillWidth: true
        columns: Stage.landscape ? 2 : 1
        rows: Stage.landscape ? 2 : -1
        flow: Stage.landscape ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columnSpacing: 2 * Theme.paneGap
        rowSpacing: dialog.spacing

        Heading { Layout.fillWidth: true; text: "おもて面" }
        Row { objectName: "faces"; Layout.alignment: Qt.AlignCenter; spacing: Theme.gap }

        Heading { Layout.fillWidth: true; text: "うら面" }
        Row { objectName: "backs"; Layout.alignment: Qt.AlignCenter; spacing: Theme.gap }
    }

    Template { objectName: "node"; CardDesignNode { objectName: "choice" } }
}
