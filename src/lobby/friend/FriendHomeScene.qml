import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform
import "../gate"
import "../home"
import "../rules"
import "../../records/name"

// Friend rooms: the options of a room to make, the tabs that make one or look one up, and the
// dialogs over them. In a landscape window the form stands in two panes, as tall as it needs, in
// the middle of the room: the player and the room that friends are told of at the left, the tabs,
// the room's options and rules and the main action at the right.
ScreenFrame {
    id: scene

    readonly property bool wide: Stage.landscape
    readonly property real side: wide ? Theme.spreadMargin : Theme.margin
    // The two columns of a tab's form in a landscape window, in the panel under both panes. The
    // options at the right take a little more, so that their choices keep their words whole on the
    // narrowest canvas.
    readonly property real columnsWidth: width - 2 * side - 2 * Theme.gap - Theme.paneGap
    readonly property real leftColumnWidth: Math.round(0.485 * columnsWidth)
    readonly property real rightColumnWidth: columnsWidth - leftColumnWidth
    // The left pane's width, as far as the seam: the player's name above the left column.
    readonly property real paneWidth: leftColumnWidth + Theme.gap
    // Between the rows of a form: a landscape pane has the room to let them breathe.
    readonly property real rowGap: wide ? Theme.margin : Theme.gapSmall
    // Where the player's name stands. In a landscape window the form is only as tall as the
    // taller tab needs, and it stands with the name in the middle of the room under the title.
    readonly property real formTop: 128
    readonly property real formHeight: status.height + Theme.gapSmall + 2 * Theme.gap
                                       + Math.max(createLayout.implicitHeight, joinLayout.implicitHeight)

    spread: true

    // A name or passphrase field, with its warning under it.
    component Field: RowLayout {
        id: field

        required property string label
        required property string name

        Layout.fillWidth: true
        spacing: Theme.gap

        Label { Layout.preferredWidth: 88; Layout.alignment: Qt.AlignTop; Layout.topMargin: 12; text: field.label; font.weight: Font.Bold }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TextField { objectName: field.name; placeholderText: "12文字まで" }

            // The warning keeps its line while it is hidden, so that the form stays put as the
            // fields are filled in.
            Item {
                Layout.fillWidth: true
                implicitHeight: warning.implicitHeight

                Caption {
                    id: warning

                    objectName: field.name + "Warning"
                    width: parent.width
                    color: Theme.warning
                    visible: false
                }
            }
        }
    }

    // A line of the create tab: a name and a group of options.
    component Option: RowLayout {
        required property string label
        default property alias tabs: slot.data

        Layout.fillWidth: true
        spacing: Theme.gap

        Label { Layout.preferredWidth: scene.wide ? 72 : 88; text: parent.label; font.weight: Font.Bold }
        Item { id: slot; Layout.fillWidth: true; implicitHeight: Theme.controlHeight }
    }

    TitleBar {
        width: parent.width
        title: "フレンド対戦"

        IconButton { objectName: "help"; text: "ヘルプ"; glyph: "icons/help" }
    }

    Panel {
        id: status

        x: scene.side
        y: scene.wide ? Math.round(scene.formTop + Math.max(0, (scene.height - scene.formTop - Theme.margin - scene.formHeight) / 2))
                      : scene.formTop
        width: scene.wide ? scene.paneWidth : scene.width - 2 * Theme.margin
        implicitHeight: 58

        Button {
            objectName: "nameButton"
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            skin: "quiet"
            text: " "

            Picture {
                id: pencil

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "icons/edit"
            }

            FitLabel {
                objectName: "userName"
                x: pencil.x + pencil.width + Theme.gapSmall
                width: parent.width - x - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                font.weight: Font.Bold
            }
        }
    }

    Item {
        objectName: "friendSetting"
        x: scene.side
        // Beside the player's name in a landscape window, under it in a portrait one.
        y: scene.wide ? status.y : status.y + status.height + Theme.gapSmall
        width: scene.wide ? scene.width - 2 * scene.side : status.width
        height: scene.wide ? scene.formHeight : scene.height - y - Theme.margin

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Tabs {
                objectName: "tabButtons"
                Layout.leftMargin: scene.wide ? scene.paneWidth + Theme.paneGap : 0
                Layout.preferredHeight: scene.wide ? status.height : -1
                model: ["ルームを作る", "ルームに参加"]
            }

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The seam between the two panes.
                Rectangle {
                    x: Math.round(scene.paneWidth + Theme.paneGap / 2)
                    y: Theme.gap
                    width: 1
                    height: parent.height - 2 * y
                    visible: scene.wide
                    color: Theme.goldLine
                }

                // Portrait: one column, row by row. Landscape: the room's name and passphrase and
                // what is told or bought of it at the left, its options and the main button at the
                // right.
                GridLayout {
                    id: createLayout

                    objectName: "createLayout"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    columns: scene.wide ? 2 : 1
                    rowSpacing: scene.wide ? scene.rowGap : Theme.gapSmall
                    columnSpacing: Theme.paneGap

                    ColumnLayout {
                        // Side by side, the ring reads the fields through, then the options.
                        property bool keyPane: scene.wide

                        Layout.row: 0
                        Layout.column: 0
                        Layout.fillHeight: false
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: scene.wide ? scene.leftColumnWidth : -1
                        spacing: scene.rowGap

                        Field { label: "ルーム名"; name: "roomName" }
                        Field { label: "あいことば"; name: "passWord" }
                    }

                    ColumnLayout {
                        property bool keyPane: scene.wide

                        Layout.row: scene.wide ? 0 : 1
                        Layout.column: scene.wide ? 1 : 0
                        Layout.fillHeight: false
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: scene.wide ? scene.rightColumnWidth : -1
                        spacing: scene.rowGap

                        Option {
                            label: "人数"
                            Tabs { objectName: "playerCountToggle"; width: parent.width; model: ["2人", "3人", "4人"] }
                        }
                        Option {
                            label: "持ち時間"
                            Tabs { objectName: "timeRuleToggle"; width: parent.width; model: ["3.5秒/13秒", "7秒/26秒", "10.5秒/39秒"] }
                        }
                        Caption {
                            Layout.alignment: Qt.AlignRight
                            color: Theme.textMuted
                            text: "1手の時間 / 予備の時間"
                        }
                        Option {
                            label: "ボーナス"
                            Tabs { objectName: "bonusRuleToggle"; width: parent.width - Theme.touchSize - Theme.gapSmall; model: ["なし", "あり"] }
                            IconButton {
                                objectName: "bonusHelp"
                                x: parent.width - width
                                anchors.verticalCenter: parent.verticalCenter
                                text: "ボーナスについて"
                                glyph: "icons/help"
                            }
                        }
                    }

                    // A landscape pane keeps its button with what it is about: the invitation
                    // under the room's name and passphrase, the rules under the other options.
                    ButtonRow {
                        id: roomButtons

                        Layout.row: scene.wide ? 1 : 3
                        Layout.column: 0
                        Layout.preferredWidth: scene.wide ? scene.leftColumnWidth : -1
                        Button { objectName: "sns"; text: "コピーして誘う"; glyph: "icons/copy" }
                        Button {
                            objectName: "rules"
                            parent: scene.wide ? optionButtons : roomButtons
                            text: "ルール"
                            glyph: "icons/rules"
                        }
                    }
                    ButtonRow {
                        id: optionButtons

                        Layout.row: scene.wide ? 1 : 6
                        Layout.column: scene.wide ? 1 : 0
                        Layout.preferredWidth: scene.rightColumnWidth
                        visible: scene.wide
                    }

                    Spacer { Layout.row: 2; Layout.column: 0; Layout.columnSpan: scene.wide ? 2 : 1 }

                    ButtonRow {
                        Layout.row: 4
                        Layout.column: 0
                        Layout.preferredWidth: scene.wide ? scene.leftColumnWidth : -1
                        Button { objectName: "friendFirstPlay"; text: "スタンプ無料"; glyph: "icons/sparkle"; visible: false }
                        Button { objectName: "stampSaleButton"; text: "スタンプショップ" }
                    }
                    Button {
                        objectName: "button"
                        Layout.row: scene.wide ? 4 : 5
                        Layout.column: scene.wide ? 1 : 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: scene.wide ? scene.rightColumnWidth : -1
                        text: "作成する"
                        skin: "bt_1_3"
                        shortcut: "Return"
                    }
                }

                // Landscape: the fields at the left, what to type in them and the search at the
                // right, where the create tab has its main button.
                GridLayout {
                    id: joinLayout

                    objectName: "joinLayout"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    columns: scene.wide ? 2 : 1
                    rowSpacing: scene.wide ? scene.rowGap : Theme.gapSmall
                    columnSpacing: Theme.paneGap
                    visible: false

                    Paragraph {
                        Layout.row: 0
                        Layout.column: scene.wide ? 1 : 0
                        Layout.preferredWidth: scene.wide ? scene.rightColumnWidth : -1
                        Layout.alignment: Qt.AlignTop
                        color: Theme.textMuted
                        text: "ルームを作った人から聞いた\nルーム名とあいことばを入力してください。"
                    }

                    ColumnLayout {
                        Layout.row: scene.wide ? 0 : 1
                        Layout.column: 0
                        Layout.fillHeight: false
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: scene.wide ? scene.leftColumnWidth : -1
                        spacing: scene.rowGap

                        Field { label: "ルーム名"; name: "roomName" }
                        Field { label: "あいことば"; name: "passWord" }
                    }

                    Spacer { Layout.row: 2; Layout.column: 0; Layout.columnSpan: scene.wide ? 2 : 1 }

                    Button {
                        objectName: "button"
                        Layout.row: 3
                        Layout.column: scene.wide ? 1 : 0
                        Layout.fillWidth: true
                        text: "検索する"
                        skin: "bt_1_3"
                        shortcut: "Return"
                    }
                }
            }
        }
    }

    HomeMessage {
        objectName: "errorWarningDialog"
        title: "お知らせ"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { objectName: "errorWarningText"; centered: true }
    }

    HomeMessage {
        objectName: "copiedDialog"
        title: "コピーしました"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph {
            centered: true
            text: "ルーム名とあいことばを\n誘う文にしてコピーしました。\n友だちに送って一緒に遊びましょう。"
        }
    }

    HomeMessage {
        objectName: "friendRoomCheckDialog"
        title: "ルームが見つかりました"
        closable: true
        buttons: [
            Button { objectName: "rules"; text: "ルール" },
            Button { objectName: "join"; text: "参加する"; skin: "primary" }
        ]

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Caption { text: "作った人"; color: Theme.textMuted }
            FitLabel { objectName: "hostName"; Layout.fillWidth: true; font.weight: Font.Bold }
            Caption { text: "ルーム名"; color: Theme.textMuted }
            FitLabel { objectName: "roomName"; Layout.fillWidth: true }
            Caption { text: "あいことば"; color: Theme.textMuted }
            FitLabel { objectName: "passward"; Layout.fillWidth: true }
        }
    }

    Item { objectName: "rules" }
    Template { objectName: "onlineMaintenanceDialog"; OnlineMaintenanceDialog {} }

    HomeMessage {
        objectName: "welcomeDialog"
        title: "フレンド対戦へようこそ"
        buttons: Button { objectName: "close"; text: "はじめる"; skin: "primary" }

        Paragraph {
            text: "友だちだけのルームで対戦できます。\n\n"
                  + "・ルームを作る人は、ルーム名とあいことばを決めて、人数・持ち時間・ルールを選びます。\n"
                  + "・参加する人は、同じルーム名とあいことばを入力してルームを探します。\n"
                  + "・ルーム名とあいことばは「コピーして誘う」で友だちに送れます。\n"
                  + "・人数に足りない席はＣＰＵが入ります。"
        }
    }

    FriendBonusHelpDialog { objectName: "friendBonusHelpDialog" }
    FriendFirstPlayDialog { objectName: "friendFirstPlayDialog" }

    MatchingDialog { objectName: "matchingDialog"; friendRoom: true }
    Template { objectName: "ruleViewer"; OnlineRuleManager {} }

    HomeMessage {
        objectName: "comebackErrorDialog"
        title: "対戦に復帰できません"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { centered: true; text: "中断した対戦はすでに終わっています。\n新しい対戦をお楽しみください。" }
    }

    HomeMessage {
        objectName: "loadErrorDialog"
        title: "通信エラー"

        Paragraph { centered: true; text: "通信に失敗しました。\nタイトルに戻ります。" }
        Spinner { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
    }

    NameChengeDialog { objectName: "nameDialog" }
}
