import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

PageFrame {
    id: form

    property bool isContact: true
    property string webmailDomain: ""
    // The column beside the message in a landscape window.
    readonly property real sideWidth: Theme.canvasWidth - 2 * Theme.margin

    // The first entry stands for no choice.
    readonly property var contactCategories: [
        "未選択", "遊び方・ルールについて", "対戦中の不具合について", "通信の不具合について",
        "コイン・スタンプについて", "データの引き継ぎについて", "広告について", "その他"
    ]
    readonly property var opinionCategories: [
        "未選択", "ルールの追加について", "ＣＰＵの強さについて", "オンライン対戦について",
        "画面や操作について", "広告について", "その他"
    ]

    component FieldHead: RowLayout {
        property alias text: heading.text
        property bool mandatory: true

        Layout.topMargin: Theme.gapSmall
        Layout.leftMargin: 4
        spacing: Theme.gapSmall + 2

        Heading { id: heading }
        Badge { text: parent.mandatory ? "必須" : "任意"; skin: parent.mandatory ? "danger" : "secondary" }
    }

    // One part of the form: in a landscape window, those beside the message are as wide as the
    // portrait column's rows, and the keys read each part through before the next.
    component Part: ColumnLayout {
        property bool keyPane: form.spreading

        Layout.fillWidth: !form.spreading
        Layout.preferredWidth: form.sideWidth
        Layout.maximumWidth: form.spreading ? form.sideWidth : Number.POSITIVE_INFINITY
        Layout.fillHeight: false
        Layout.alignment: Qt.AlignTop
        spacing: form.spacing
    }

    title: isContact ? "お問い合わせ" : "ご意見・ご要望"
    spacing: Theme.gapSmall
    spread: true
    buttons: Button { objectName: "send"; text: "メールを作成"; glyph: "icons/mail"; shortcut: "Return" }

    // In a landscape window the message takes a reading width, with the choice of category and the
    // address in a column beside it; in a portrait one they stand round it, one under the other.
    GridLayout {
        Layout.fillWidth: true
        Layout.maximumWidth: form.spreading ? form.sideWidth + Theme.paneGap + Theme.readingWidth
                                            : Number.POSITIVE_INFINITY
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter
        columns: form.spreading ? 2 : 1
        columnSpacing: Theme.paneGap
        rowSpacing: form.spacing

        Part {
            Layout.row: 0
            Layout.column: 0

            Paragraph {
                centered: true
                color: Theme.textMuted
                font.pixelSize: Theme.bodySize - 1
                text: form.isContact ? "平日10:00～19:00に、メールで返信いたします。\n土日祝日はお休みをいただいております。"
                                     : "ご意見・ご要望への返信は行っておりません。\n返信が必要な場合は「お問い合わせ」をご利用ください。"
            }

            FieldHead { text: form.isContact ? "お問い合わせ種別" : "ご意見の種別"; mandatory: form.isContact }
            Dropdown {
                objectName: "category"
                Layout.fillWidth: true
                model: form.isContact ? form.contactCategories : form.opinionCategories
            }
        }

        Part {
            Layout.row: form.spreading ? 0 : 1
            Layout.column: form.spreading ? 1 : 0
            Layout.rowSpan: form.spreading ? 3 : 1
            Layout.fillWidth: true
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            Layout.fillHeight: true

            FieldHead { text: form.isContact ? "お問い合わせ内容" : "ご意見内容" }
            TextArea {
                objectName: "message"
                Layout.fillHeight: true
                maximumLength: 1000
                placeholderText: form.isContact ? "いつ、どの画面で、何が起きたかを\nできるだけ詳しくお書きください。"
                                                : "追加してほしいルールや、\n気になった点をお聞かせください。"
            }
        }

        Part {
            Layout.row: form.spreading ? 1 : 2
            Layout.column: 0

            FieldHead { text: "メールアドレス" }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gapSmall + 2

                TextField {
                    objectName: "account"
                    implicitWidth: 160
                    maximumLength: 128
                    placeholderText: "アカウント名"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                }
                Label { text: "@" + form.webmailDomain; color: Theme.textMuted }
            }
            Paragraph {
                objectName: "senderAddress"
                Layout.leftMargin: 4
                color: Theme.goldPale
                font.pixelSize: Theme.captionSize
            }

            Paragraph {
                Layout.topMargin: Theme.gapSmall
                centered: true
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                text: "メールアプリが開きますので、そのまま送信してください。\n本文にはユーザーIDと端末の情報が添えられます。"
            }
        }

        // Takes the room under the side column.
        Item { Layout.row: 2; Layout.column: 0; Layout.fillHeight: true; visible: form.spreading }
    }
}
