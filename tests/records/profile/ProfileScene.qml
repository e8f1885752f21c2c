import QtQuick
import Diraraz.Kit
import "../../../records/profile"

ScreenFrame {
    OnlineUserProfileDialog { objectName: "profileDialog" }
}
