import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

PageFrame {
    id: page

    // The row that folded out last. As much of it as fits is brought into sight.
    property Item opened: null

    component Half: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall - 2
    }

    component FoldingList: ScrollView {
        id: list

        // Side by side, the keys read one half through before the other.
        property bool keyPane: page.spreading

        Layout.preferredWidth: 1
        spacing: Theme.gapSmall - 2
        onContentHeightChanged: {
            let row = page.opened
            while (row && row !== list.contentItem) row = row.parent
            if (!row)
                return
            const top = page.opened.mapToItem(contentItem, 0, 0).y
            contentY = Math.min(top, Math.max(contentY, top + page.opened.implicitHeight - height))
        }
    }

    title: "よくある質問"
    spacing: Theme.gapSmall + 2
    spread: true
    buttons: [
        Button { objectName: "opinionForm"; text: "ご意見・ご要望"; glyph: "icons/chat" },
        Button { objectName: "contactForm"; text: "お問い合わせ"; glyph: "icons/mail"; skin: "primary" }
    ]

    // The categories in two halves: in a landscape window side by side, each a reading width wide
    // and scrolling by itself, and in a portrait one the second under the first.
    RowLayout {
        Layout.fillWidth: true
        Layout.maximumWidth: page.spreading ? 2 * Theme.readingWidth + Theme.paneGap
                                            : Number.POSITIVE_INFINITY
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.paneGap

        FoldingList {
            Half { id: firstHalf; objectName: "firstHalf" }
            Half { objectName: "secondHalf"; parent: page.spreading ? beside : firstHalf.parent }
        }

        FoldingList {
            visible: page.spreading

            ColumnLayout { id: beside; Layout.fillWidth: true }
        }
    }

    Paragraph {
        centered: true
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
        text: "解決しない場合は、こちらからご連絡ください。"
    }

    Template {
        objectName: "faqItem"

        FAQItem { onIsOpenChanged: page.opened = isOpen ? this : null }
    }

    Template {
        objectName: "faqItemChild"

        FAQItemChild { onIsOpenChanged: page.opened = isOpen ? this : null }
    }
}
