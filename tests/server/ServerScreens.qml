import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import "../../server/legal"
import "../../server/news"
import "../../server/takeover"

ScreenFrame {
    ColumnLayout {
        anchors.centerIn: parent

        Button { objectName: "openLegalText"; text: "legal" }
        Button { objectName: "openTakeover"; text: "takeover" }
    }

    NewsDialog { objectName: "news" }
    LegalTextDialog { objectName: "legalText" }
    DeviceChenge { objectName: "takeover" }
}
