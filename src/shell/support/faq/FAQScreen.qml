import QtQuick
import Diraraz.Kit
import Diraraz.Platform

PageFrame {
    title: "よくある質問"
    spacing: Theme.gapSmall + 2
    buttons: [
        Button { objectName: "opinionForm"; text: "ご意見・ご要望"; glyph: "icons/chat" },
        Button { objectName: "contactForm"; text: "お問い合わせ"; glyph: "icons/mail"; skin: "primary" }
    ]

    ScrollView {
        id: scroll

        // The row that folded out last. As much of it as fits is brought into sight.
        property Item opened: null

        spacing: Theme.gapSmall - 2
        onContentHeightChanged: {
            if (!opened)
                return
            const top = opened.mapToItem(contentItem, 0, 0).y
            contentY = Math.min(top, Math.max(contentY, top + opened.implicitHeight - height))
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

        FAQItem { onIsOpenChanged: scroll.opened = isOpen ? this : null }
    }

    Template {
        objectName: "faqItemChild"

        FAQItemChild { onIsOpenChanged: scroll.opened = isOpen ? this : null }
    }
}
