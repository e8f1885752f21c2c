import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// For developers: the table's tools, the replay of a reported round, and the tests of the ads.
ScreenFrame {
    id: scene

    component Section: Heading { Layout.topMargin: Theme.gapSmall }

    component Grid2: GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall
    }

    component GridButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        font.pixelSize: Theme.compactSize
    }

    component Switch: ListRow {
        property alias toggleName: toggle.objectName

        Toggle { id: toggle }
    }

    TitleBar { title: "デバッグ設定" }

    Item {
        objectName: "panel"
        x: Theme.margin
        y: Theme.bannerHeight + 68 + Theme.gapSmall
        width: scene.width - 2 * Theme.margin
        height: scene.height - y - Theme.gapSmall

        ColumnLayout {
            anchors.fill: parent

            ScrollView {
                spacing: Theme.gapSmall

                Section { text: "テーブル" }
                Switch { text: "手札をすべて表示"; toggleName: "handDebugButton" }
                Switch { text: "コマンドデバッグ"; toggleName: "commandDebugButton" }
                Switch { text: "タップ演出"; toggleName: "tapAnimeButton" }

                Section { text: "再現" }
                TextArea {
                    objectName: "inputField"
                    implicitHeight: 110
                    placeholderText: "再現データ（不具合報告の data など）"
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Button { objectName: "paste"; text: "貼り付け"; glyph: "icons/paste"; glyphSize: 18 }
                    Item { Layout.fillWidth: true }

                    Dropdown {
                        objectName: "playerId_Dropdown"
                        implicitWidth: 150
                        model: ["プレイヤー0", "プレイヤー1", "プレイヤー2", "プレイヤー3"]
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Label { text: "戻す手数"; Layout.fillWidth: true }
                    TextField {
                        objectName: "n_InputField"
                        Layout.fillWidth: false
                        Layout.preferredWidth: 150
                        text: "3"
                        maximumLength: 4
                    }
                }

                Grid2 {
                    GridButton { objectName: "reproductionResume"; text: "続きから再現" }
                    GridButton { objectName: "reproductionFromDeal"; text: "最初から再現" }
                    GridButton { objectName: "reproductionHoldBack"; text: "手数を戻して再現" }
                    GridButton { objectName: "kyokuInitRename"; text: "名前を変えて出力" }
                }

                Section { text: "ルール" }
                TextField { objectName: "ruleDiff"; Layout.fillWidth: true; placeholderText: "種類:値,種類:値" }
                Button { objectName: "ruleDiffToString"; Layout.fillWidth: true; text: "ルール名に変換" }

                Section { text: "広告・計測" }
                Grid2 {
                    GridButton { objectName: "adMobRewardPlay"; text: "AdMob 動画" }
                    GridButton { objectName: "applovinRewardPlay"; text: "MAX 動画" }
                    GridButton { objectName: "admobInterstitialPlay"; text: "AdMob 全画面" }
                    GridButton { objectName: "applovinInterstitialPlay"; text: "MAX 全画面" }
                    GridButton { objectName: "mediationDebuggerTest"; text: "広告ユニット" }
                    GridButton { objectName: "appsFlyerTest"; text: "計測テスト" }
                }

                Section { text: "その他" }
                Grid2 {
                    GridButton { objectName: "prefsDeleteAll"; text: "全データ削除"; skin: "danger" }
                    GridButton { objectName: "debugModeOff"; text: "デバッグOFF" }
                }
            }
        }
    }

    DialogFrame {
        objectName: "mediationDebugger"
        title: "広告ユニット"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        component UnitRow: ListRow {
            Layout.fillWidth: true

            Label { objectName: "state"; color: Theme.gold }
        }

        Label { objectName: "sdkState"; Layout.alignment: Qt.AlignHCenter }
        UnitRow { objectName: "banner"; text: "バナー" }
        UnitRow { objectName: "interstitial"; text: "インタースティシャル" }
        UnitRow { objectName: "rewarded"; text: "リワード" }
    }
}
