import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../../../economy/coins"
import "../../../lobby/group_battle"
import "../../../lobby/friend"
import ".."

Item {
    // A button on a line of its own.
    component Extra: Button { Layout.fillWidth: true; implicitHeight: Theme.touchSize + 2; visible: false }
    component Exit: Button { visible: false }

    Template { objectName: "rowTemplate"; ResultFinalNode {} }

    ResultFrame {
        id: frame

        title: "最終結果"
        spacing: Theme.gapSmall + 2

        ResultRows {}
        GradeMeter { objectName: "grade" }

        ResultControls {
            shown: frame.controlsShown

            Extra { objectName: "movieButton"; glyph: "icons/video"; skin: "positive" }

            Extra {
                objectName: "cpu_OnlineHomeButton"
                text: "このルールでオンライン対戦"
                glyph: "icons/globe"
                skin: "positive"
            }

            ButtonRow {
                Exit { objectName: "titleButton"; text: "タイトルへ" }
                Exit { objectName: "limitHomeButton"; text: "ホームへ" }
                Exit { objectName: "onlineHomeButton"; text: "ホームへ" }
                Exit { objectName: "onlineMatchingLeaveButton"; text: "マッチングをやめる" }
                Exit { objectName: "retryButton"; text: "もう一度"; skin: "primary" }
                Exit { objectName: "nextAutoMatchingButton"; text: "続けて対戦"; skin: "primary" }
            }
        }
    }

    Celebration { objectName: "celebration"; panel: frame.panel }

    Template { objectName: "loginBonusDialog"; LoginBonusDialog {} }
    Template { objectName: "dailyVideoOffer"; DailyVideoOffer {} }
    Template { objectName: "gradeUpDownDialog"; GradeUpDownDialog {} }

    Template {
        objectName: "firstBonusDialog"

        ResultPopUp {
            title: "初回ボーナス"

            CoinAmount { labelName: "firstBonusNum" }
            Paragraph { centered: true; text: "はじめてのオンライン対戦を記念して、\nコインをプレゼント！" }
        }
    }

    Template {
        objectName: "cpuLevelDialog"

        ResultPopUp {
            title: "ＣＰＵレベル"

            Paragraph { centered: true; text: "お見事です！\nもっと強いＣＰＵに挑戦しませんか？" }
            Dropdown { objectName: "cpuLevelDropdown" }
            Caption { Layout.alignment: Qt.AlignHCenter; text: "ルール設定からいつでも変更できます" }
        }
    }

    Template {
        objectName: "wifiWarningDialog"

        ResultPopUp {
            title: "通信環境について"

            Paragraph {
                centered: true
                text: "対戦中にWi-Fiとモバイル通信が\n何度も切り替わりました。\n通信の安定した場所でお楽しみください。"
            }
        }
    }

    Template { objectName: "groupBattleDialog"; GroupBattleDialog {} }
    Template { objectName: "friendGuidanceDialog"; FriendGuidanceDialog {} }
    Template { objectName: "friendFirstPlayDialog"; FriendFirstPlayDialog {} }

    Item { objectName: "appRate" }
}
