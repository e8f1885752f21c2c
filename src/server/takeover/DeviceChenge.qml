import QtQuick
import QtQuick.Layouts
import Diraraz.Kit

// The choice between issuing and redeeming a takeover code, the two panels, and their message.
Item {
    id: takeover

    property bool busy: false
    property string copyNotice: ""

    // The portrait column, in the middle of a wider parent as its dialogs would stand.
    x: parent && parent.width > width ? (parent.width - width) / 2 : 0
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        objectName: "choice"
        title: "データ引き継ぎ"
        closable: true

        Paragraph { centered: true; text: "名前・戦績・ルールなどのデータを\n別の端末に引き継げます。" }

        ListButton {
            objectName: "issueCode"
            implicitHeight: 68
            enabled: !takeover.busy
            text: "引き継ぎコードを発行"
            detail: "今までの端末で行います"
            glyph: "icons/transfer"

            Spinner { Layout.preferredWidth: 24; Layout.preferredHeight: 24; visible: takeover.busy }
        }

        ListButton {
            objectName: "openInheritance"
            implicitHeight: 68
            enabled: !takeover.busy
            text: "引き継ぎコードを入力"
            detail: "新しい端末で行います"
            glyph: "icons/edit"
        }
    }

    DialogFrame {
        objectName: "issue"
        title: "引き継ぎコード発行"
        buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

        Paragraph { centered: true; text: "新しい端末で、次の２つを入力してください。" }
        CodeFields { readOnly: true }

        RowLayout {
            Layout.topMargin: Theme.gapSmall
            spacing: Theme.gap

            Heading { Layout.fillWidth: false; text: "有効期限"; font.pixelSize: Theme.bodySize }
            FitLabel { objectName: "expirationDate"; Layout.fillWidth: true; font.weight: Font.Bold }
        }

        Paragraph {
            centered: true
            color: takeover.copyNotice === "" ? Theme.textMuted : Theme.success
            text: takeover.copyNotice || "他の人には教えないでください。"
        }
    }

    DialogFrame {
        objectName: "inheritance"
        title: "引き継ぎコード入力"
        closable: true
        buttons: Button {
            objectName: "redeem"
            enabled: typed.filled && !takeover.busy
            text: takeover.busy ? "通信中…" : "引き継ぐ"
            skin: "primary"
        }

        Paragraph { centered: true; text: "今までの端末で発行した\nコードとパスワードを入力してください。" }
        CodeFields { id: typed }
        Paragraph { centered: true; color: Theme.warning; text: "この端末のデータは上書きされます。" }
    }

    DialogFrame {
        objectName: "errorDialog"
        title: "通信エラー"
        buttons: Button { objectName: "errorClose"; text: "ＯＫ"; skin: "primary" }

        Paragraph { objectName: "errorText"; centered: true }
    }
}
