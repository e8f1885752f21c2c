import QtQuick
import Diraraz.Kit

// The notification request's aid: three sample reminders in the next seconds.
Button { objectName: "notificationDebug"; text: "通知テスト"; skin: "quiet" }
