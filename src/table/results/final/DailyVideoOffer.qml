import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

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
            spacing: Theme.gap

            CoinAmount { labelName: "movieCheckCoinBeforeNum"; size: 36 }
            Picture { implicitWidth: Theme.glyphSize; implicitHeight: Theme.glyphSize; name: "icons/forward" }
            CoinAmount { labelName: "movieCheckCoinAfterNum"; size: 56 }
        }
    }

    ResultPopUp {
        objectName: "movieGetDialog"
        title: "コイン獲得"

        CoinAmount { labelName: "movieCoinGetNum" }
        Paragraph { centered: true; text: "コインを受け取りました！" }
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
