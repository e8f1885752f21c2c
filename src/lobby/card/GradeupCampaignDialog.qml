import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The grade-up campaign: what it gives, to which grades, and when.
DialogFrame {
    title: "ランクアップキャンペーン"
    spacing: Theme.gap
    buttons: Button { objectName: "close"; text: "閉じる"; skin: "primary" }

    Paragraph { objectName: "infoText"; centered: true }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Caption { text: "対象ランク"; color: Theme.textMuted }
        Picture { objectName: "minGradeIcon"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
        Label { text: "～" }
        Picture { objectName: "maxGradeIcon"; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter

        Caption { text: "期間"; color: Theme.textMuted }
        Label { objectName: "dateText"; font.weight: Font.Bold }
    }
}
