import QtQuick
import Diraraz.Kit
import "../../records/name"

ScreenFrame {
    Label { objectName: "userName"; x: 24; y: 80 }
    NameChengeDialog { objectName: "nameDialog" }
}
