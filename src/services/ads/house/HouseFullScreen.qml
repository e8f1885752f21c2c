import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// An interstitial, or a video whose reward is earned when `progress` reaches 1.
Rectangle {
    id: ad

    property bool video: false
    property real seconds: 0
    property real progress: 0
    readonly property int secondsLeft: Math.ceil(seconds * (1 - progress))
    readonly property bool rewarded: video && progress >= 1

    // A landscape window is covered whole, as the ad's ground, and its picture shows larger.
    width: Stage.landscape ? Stage.canvasWidth : Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.night

    // The back key is kept from the game. The others reach only what a press would, and the
    // shield keeps them from the game as it keeps the pointer.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: event => event.accepted = true

    InputShield { anchors.fill: parent }

    RowLayout {
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: Stage.landscape ? Theme.spreadMargin : Theme.margin
        }

        AdMark { Layout.fillWidth: true }
        IconButton { objectName: "closeAd"; text: "広告を閉じる"; glyph: "icons/close" }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: picture.implicitWidth
        spacing: Theme.margin

        Picture {
            id: picture

            implicitWidth: Stage.landscape ? 500 : 400
            implicitHeight: implicitWidth
            name: ad.video ? "ads/video" : "ads/interstitial"

            TitleLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 40 - height / 2
                text: ad.video ? "革命で、大逆転。" : "あなたの街のルールで遊ぼう。"
            }
        }
        ProgressBar { fill: ad.progress; skin: ad.rewarded ? "positive" : "primary" }
        Heading {
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            color: ad.rewarded ? Theme.success : Theme.text
            text: ad.rewarded ? "ご視聴ありがとうございました"
                : ad.video ? `報酬まで あと${ad.secondsLeft}秒` : `あと${ad.secondsLeft}秒でゲームに戻ります`
        }
        Caption {
            Layout.alignment: Qt.AlignHCenter
            opacity: ad.video && !ad.rewarded ? 1 : 0
            text: ad.video ? "途中で閉じると報酬は受け取れません" : " "
        }
    }
}
