import QtQuick
import Diraraz.Kit

QuestionFrame {
    title: "対戦への復帰"
    message: "途中で切断された対戦があります。\n対戦に復帰しますか？"
    noText: "あとで"
    yesText: "復帰する"
}
