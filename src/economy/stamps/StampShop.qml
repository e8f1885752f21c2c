import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The stamp shop: the stamps and the effects on two tabs, and the dialogs that open over them.
Item {
    id: shop

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    component Balance: Row {
        property string labelName

        spacing: 4

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "coin" }

        Label {
            objectName: parent.labelName
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            font.weight: Font.Bold
        }
    }

    // A place in the shop's grid, which keeps its width while its cell is hidden.
    component GridPlace: Item {
        required property int index

        objectName: "place" + index
        implicitWidth: cell.implicitWidth
        implicitHeight: cell.implicitHeight

        StampShopCell { id: cell; large: shopDialog.spreading }
    }

    // One line of the shop's grid, of as many places as the grid has columns.
    component GridLine: Item {
        implicitHeight: places.implicitHeight

        Row {
            id: places

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: grid.spacing

            Repeater { model: grid.columns; GridPlace {} }
        }
    }

    // The entry that a dialog is about.
    component Entry: StampEffect {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 110
        Layout.preferredHeight: 110
    }

    PageFrame {
        id: shopDialog

        objectName: "shopDialog"
        title: "スタンプショップ"
        spread: true

        trailing: Balance { labelName: "coinText" }

        // Across a landscape page the two tabs keep a width that reads as a pair.
        Tabs {
            objectName: "tabs"
            Layout.maximumWidth: shopDialog.spreading ? Theme.widePanelWidth : Infinity
            Layout.alignment: shopDialog.spreading ? Qt.AlignHCenter : 0
            model: ["スタンプ", "エフェクト"]
        }

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Only the lines in sight are made, and they are used again as the list scrolls.
            RecyclingList {
                id: grid

                // The width of a large cell, as StampShopCell has it.
                readonly property int largeCellWidth: 112
                // The cells a line holds: four on the portrait page, and as many large ones as the
                // width of a landscape one has room for. Worked out from the canvas, so that it is
                // right at once when a resize changes it.
                readonly property int columns: shopDialog.spreading
                    ? Math.max(4, Math.floor((Stage.canvasWidth - 2 * Theme.spreadMargin
                                              - 2 * anchors.margins + spacing)
                                             / (largeCellWidth + spacing)))
                    : 4

                objectName: "scroll"
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                spacing: shopDialog.spreading ? 8 : 4

                GridLine {}
            }
        }

        // The place of the developers' aids, which only a build with their tools fills.
        Slot { objectName: "debugPlace"; Layout.alignment: Qt.AlignHCenter }
    }

    DialogFrame {
        objectName: "confirmationDialog"
        title: "購入確認"
        closable: true
        buttons: [
            Button { objectName: "cancel"; text: "キャンセル" },
            Button { objectName: "buy"; text: "購入する"; skin: "primary" }
        ]

        Entry { objectName: "confirmationNode" }
        Paragraph { objectName: "confirmationText"; centered: true }
        Balance { labelName: "confirmationCoin"; Layout.alignment: Qt.AlignHCenter }
    }

    DialogFrame {
        objectName: "lockInfoDialog"
        title: "未解放"
        closable: true
        buttons: Button { objectName: "lockClose"; text: "閉じる"; shortcut: "Return" }

        Entry { objectName: "lockInfoNode" }
        Caption { Layout.alignment: Qt.AlignHCenter; text: "解放条件" }
        Paragraph { objectName: "lockInfoText"; centered: true }
        Heading { objectName: "lockProgressText"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
    }

    DialogFrame {
        objectName: "buySuccessDialog"
        title: "入手しました"
        buttons: Button { objectName: "successClose"; text: "閉じる"; skin: "primary" }

        Entry { objectName: "buySuccessNode" }
        Paragraph { objectName: "buySuccessText"; centered: true }
        Paragraph { centered: true; text: "オンラインやフレンドの対戦中に使えます。" }
    }

    DialogFrame {
        objectName: "errorDialog"
        title: "エラー"
        buttons: Button { objectName: "errorClose"; text: "閉じる"; shortcut: "Return" }

        Paragraph { objectName: "errorText"; centered: true }
    }

    DialogFrame {
        objectName: "helpDialog"
        title: "スタンプショップ"
        buttons: Button { objectName: "helpClose"; text: "はじめる"; skin: "primary" }

        Paragraph {
            text: "スタンプやエフェクトは、オンラインやフレンドの対戦中に送ることができます。\n\n"
                  + "コインで購入できるもののほか、条件を満たすと無料でもらえるものもあります。"
                  + "鍵のついたものをタップすると、解放条件と達成状況を確認できます。"
        }
    }
}
