import QtQuick
import Diraraz.Kit
import "../../../records/record_ranking"

ScreenFrame {
    RecordRankingDialog { objectName: "ranking" }
}
