import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

Item {
    component Section: Heading {
        Layout.topMargin: Theme.gapSmall
        Layout.leftMargin: 4
    }
    // A few sections that stand together, at the top of their column; side by side, the keys
    // read one pane through before the next.
    component Pane: ColumnLayout {
        property bool keyPane: frame.spreading

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gapSmall
    }

    PageFrame {
        id: frame

        property bool hasAccount: false
        property bool hasSupport: false

        objectName: "frame"
        title: "設定"
        spread: true

        Well {
            objectName: "tutorialNoticeFrame"
            Layout.fillWidth: true
            Layout.maximumWidth: panes.Layout.maximumWidth
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: notice.height + 2 * Theme.gap
            focused: true

            Paragraph {
                id: notice

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                centered: true
                color: Theme.goldPale
                text: "遊び方に迷ったら、いつでもここから\nチュートリアルを始められます。"
            }
        }

        ScrollView {
            objectName: "scroll"
            spacing: Theme.gapSmall

            // In a landscape window the sections stand in panes side by side: three where the canvas
            // has the room, so that the whole list shows at once, else two of a reading width.
            GridLayout {
                id: panes

                // Each of three as wide as the portrait column's rows.
                readonly property bool three: Stage.canvasWidth >= 3 * (Theme.canvasWidth - 2 * Theme.margin)
                                              + 2 * (Theme.paneGap + Theme.spreadMargin)

                Layout.fillWidth: true
                Layout.maximumWidth: frame.spreading && !three ? 2 * Theme.readingWidth + Theme.paneGap
                                                               : Number.POSITIVE_INFINITY
                Layout.alignment: Qt.AlignHCenter
                columns: !frame.spreading ? 1 : three ? 3 : 2
                columnSpacing: Theme.paneGap
                rowSpacing: parent.spacing

                Pane {
                    Layout.row: 0
                    Layout.column: 0

                    ListButton { objectName: "tutorial"; text: "チュートリアル"; glyph: "icons/book" }

                    Section { text: "サウンド" }
                    SettingButton { objectName: "bgm"; text: "ＢＧＭ"; glyph: "icons/music" }
                    SettingButton { objectName: "se"; text: "効果音"; glyph: "icons/sound" }
                    SettingButton { objectName: "vibration"; text: "振動"; glyph: "icons/sparkle" }
                }

                // Under the sound in two panes and in the portrait column.
                Pane {
                    Layout.row: panes.columns === 3 ? 0 : 1
                    Layout.column: panes.columns === 3 ? 1 : 0

                    Section { text: "ゲーム" }
                    SettingButton {
                        objectName: "autoPass"
                        text: "自動パス"
                        detail: "出せるカードが無い時にパスします"
                        glyph: "icons/skip"
                    }
                    SettingButton {
                        objectName: "stamp"
                        text: "スタンプ"
                        detail: "オンライン対戦でスタンプを使います"
                        glyph: "icons/chat"
                    }
                    SettingButton {
                        objectName: "freeCoinCheck"
                        text: "無料コインの確認"
                        detail: "コインを使う前に確認します"
                        glyph: "icons/check"
                    }
                    SettingButton {
                        objectName: "reminders"
                        text: "通知"
                        detail: "リマインダーを受け取ります"
                        glyph: "icons/bell"
                    }
                    ListButton { objectName: "cardDesign"; text: "カードデザイン"; glyph: "icons/cards" }
                }

                Pane {
                    Layout.row: panes.columns === 1 ? 2 : 0
                    Layout.column: panes.columns - 1
                    Layout.rowSpan: panes.columns === 2 ? 2 : 1

                    Section { text: "アカウント"; visible: frame.hasAccount }
                    ListButton { objectName: "nameChange"; text: "名前変更"; glyph: "icons/edit" }
                    ListButton { objectName: "takeOver"; text: "データ引き継ぎ"; glyph: "icons/transfer" }

                    Section { text: "サポート"; visible: frame.hasSupport }
                    ListButton { objectName: "faq"; text: "よくある質問"; glyph: "icons/help" }
                    ListButton { objectName: "contact"; text: "ご意見/お問い合わせ"; glyph: "icons/mail" }
                    ListButton { objectName: "legal"; text: "利用規約"; glyph: "icons/info" }

                    ColumnLayout {
                        objectName: "titleOnly"
                        spacing: parent.spacing

                        Section { text: "その他" }
                        ListButton { objectName: "initialize"; text: "設定を初期化"; glyph: "icons/reset" }
                        ListButton {
                            objectName: "deleteAccount"
                            text: "アカウント削除"
                            glyph: "icons/trash"
                            textColor: Theme.warning
                        }
                    }
                }
            }
        }

        Button { objectName: "toTitle"; implicitWidth: 240; text: "タイトルへ戻る"; glyph: "icons/home" }
    }

    Item { objectName: "cardDesignPlace" }

    Template {
        objectName: "initializeDialog"

        QuestionFrame {
            title: "設定の初期化"
            message: "サウンドやカードデザインなどの設定を\n最初の状態に戻します。\nルールと戦績はそのまま残ります。"
            yesText: "初期化する"
            noText: "キャンセル"
            yesSkin: "danger"
        }
    }

    Template {
        objectName: "deleteDialog"

        QuestionFrame {
            title: "アカウント削除"
            message: "アカウントの削除を申請します。\n戦績・コイン・スタンプは全て失われ、\nこの端末では遊べなくなります。"
            yesText: "削除する"
            noText: "キャンセル"
            yesSkin: "danger"

            Paragraph { centered: true; color: Theme.warning; text: "この操作は取り消せません。" }
        }
    }

    Template {
        objectName: "deleteRequestCompleteDialog"

        DialogFrame {
            title: "申請完了"
            buttons: Button { objectName: "ok"; text: "ＯＫ"; skin: "primary" }

            Paragraph { centered: true; text: "アカウント削除の申請を受け付けました。" }
        }
    }
}
