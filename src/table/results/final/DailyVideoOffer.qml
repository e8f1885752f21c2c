import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../../economy/coins"

// The dialogs of the video that multiplies today's login bonus.
Item {
    QuestionFrame {
        objectName: "movieCheckDialog"
        title: "獲得コイン"
        message: "動画を最後まで見ると、\n今日のログインボーナスが増えます。"
        noText: "やめる"
        yesText: "動画を見る"

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.margin + 4

            CoinAmount { labelName: "movieCheckCoinBeforeNum"; shining: false }
            Picture { implicitWidth: 32; implicitHeight: 32; name: "icons/forward"; tint: Theme.gold }
            CoinAmount { labelName: "movieCheckCoinAfterNum" }
        }
    }

    ResultPopUp {
        objectName: "movieGetDialog"
        title: "コイン獲得"

        CoinAmount { labelName: "movieCoinGetNum" }
        Paragraph { centered: true; text: "コインを受け取りました！" }
        Caption { objectName: "haveCoinText"; Layout.alignment: Qt.AlignHCenter }
    }

    ResultPopUp {
        objectName: "movieErrorDialog"
        title: "エラー"

        Paragraph {
            centered: true
            text: "動画の再生、または報酬の受け取りに\n失敗しました。\n時間をおいて再度お試しください。"
        }
    }
}
