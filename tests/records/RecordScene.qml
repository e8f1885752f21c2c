import QtQuick
import Diraraz.Kit
import "../../records/records"

ScreenFrame {
    Badge { objectName: "footerFlagIcon"; x: 24; y: 80; text: "NEW"; visible: false }
    RecordDialog { objectName: "records" }
}
