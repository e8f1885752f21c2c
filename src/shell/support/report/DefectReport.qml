import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

DialogFrame {
    id: report

    property bool sent: false

    title: "不具合報告"
    closable: true
    // In a landscape window the report is written at a reading width.
    widePanelWidth: Theme.readingWidth + 2 * padding
    buttons: Button {
        objectName: "send"
        enabled: !report.sent
        text: report.sent ? "送信済み" : "送信する"
        glyph: report.sent ? "icons/check" : "icons/bug"
        skin: "primary"
    }

    Paragraph {
        centered: true
        text: report.sent ? "ご協力ありがとうございます。\n報告は１ラウンドに１回までです。"
                          : "おかしいと感じた点をお知らせください。\nこのラウンドの記録も一緒に送信します。"
    }

    TextArea {
        objectName: "description"
        implicitHeight: 200
        enabled: !report.sent
        placeholderText: report.sent ? "" : "例：８を出したのに場が流れなかった。"
    }

    RowLayout {
        Layout.topMargin: -Theme.gapSmall

        Caption { Layout.fillWidth: true; text: "※報告への返信は行っておりません。" }

        Caption {
            property bool nearLimit: false

            objectName: "countText"
            color: nearLimit ? Theme.vermilion : Theme.textMuted
            font.weight: Font.Bold
        }
    }
}
