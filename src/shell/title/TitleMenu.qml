import QtQuick
import QtQuick.Layouts
import Diraraz.Kit
import Diraraz.Platform

// The title without its dialogs: the player, the logo, the modes of play and the other entries.
// A portrait column stacks the logo over the modes; a landscape canvas sets them side by side, the
// logo in the left pane and the modes in the right, under a header and over a dock that reach
// across it.
Item {
    id: menu

    component ModeEntry: ModeTile {
        pictureInside: menu.spread
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

    component FooterEntry: Tile {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        glyphSize: 28
        font.pixelSize: Theme.compactSize
    }

    readonly property real innerWidth: width - 2 * Theme.margin
    readonly property bool spread: Stage.landscape
    readonly property real side: spread ? Theme.spreadMargin : Theme.margin
    // The landscape panes, between the entries under the header and the dock: the modes take the
    // larger share, as their tiles want the room more than the logo does.
    readonly property real logoPaneWidth: Math.round((width - 2 * Theme.spreadMargin - Theme.paneGap) * 0.44)
    readonly property real modesPaneWidth: width - 2 * Theme.spreadMargin - Theme.paneGap - logoPaneWidth
    readonly property real panesTop: header.y + header.height + Theme.touchSize + 2 * Theme.gapSmall
    readonly property real panesBottom: footer.y - Theme.margin
    // The modes keep clear of the video tile, which stands at the top of the right pane.
    readonly property real modesTop: panesTop + Theme.touchSize + Theme.gap

    RowLayout {
        id: header

        x: menu.spread ? Theme.spreadMargin : Theme.gap
        y: Theme.gap
        width: menu.width - 2 * x
        spacing: Theme.gapSmall

        PlayerPlate {}
        Item { Layout.fillWidth: true }

        Row {
            spacing: 3

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "coin" }

            Label {
                objectName: "haveCoinText"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.gold
                font.weight: Font.Bold
            }
        }

        Button {
            objectName: "stampShopButton"
            Layout.preferredHeight: Theme.touchSize
            horizontalPadding: 10
            text: "スタンプ"
            glyph: "icons/chat"
            glyphSize: 18
            font.pixelSize: Theme.compactSize

            Badge { objectName: "stampShopOpenButtonFrag"; pinned: true; visible: false }
        }
    }

    Caption {
        objectName: "version"
        anchors.right: header.right
        anchors.rightMargin: Theme.gapSmall
        y: header.y + header.height + 2
    }

    // The mission card in progress, when the server has been reached.
    Row {
        anchors.left: header.left
        y: header.y + header.height + Theme.gapSmall
        z: 1

        component MissionEntry: Button {
            height: Theme.touchSize
            visible: false
            glyph: "icons/check"
            font.pixelSize: Theme.compactSize
        }

        MissionEntry { objectName: "beginnerMissionButton"; text: "ビギナーミッション" }
        MissionEntry { objectName: "missionBingoButton"; text: "ミッションビンゴ" }
    }

    // The place of the developers' entries, which only a build with their tools fills.
    Slot {
        objectName: "debugPlace"
        anchors.left: header.left
        y: header.y + header.height + Theme.touchSize + 2 * Theme.gapSmall
        z: 1
    }

    Picture {
        x: menu.spread ? Theme.spreadMargin + (menu.logoPaneWidth - width) / 2 : (menu.width - width) / 2
        y: menu.spread ? (menu.panesTop + menu.panesBottom - height) / 2
                       : (header.y + header.height + single.y - height) / 2 - Theme.gapSmall
        width: menu.spread ? Math.min(menu.logoPaneWidth, 2 * (menu.panesBottom - menu.panesTop), 640)
                           : 420
        height: width / 2
        name: "logos/title"
    }

    ModeTile {
        id: single

        objectName: "single"
        x: menu.spread ? modes.x : Theme.margin
        y: modes.y - height - Theme.margin - Theme.gapSmall
        width: menu.spread ? menu.modesPaneWidth : menu.innerWidth
        height: menu.spread ? Math.round((menu.panesBottom - menu.modesTop) * 0.42) : 132
        wide: true
        skin: "bt_6_1"
        text: "シングル"
        blurb: "ＣＰＵとひとりで対戦"
        picture: "modes/single"
        popText: "途中のゲームがあります"
    }

    // The tiles share the row equally, however many they are.
    RowLayout {
        id: modes

        x: menu.spread ? menu.width - Theme.spreadMargin - width : Theme.margin
        y: footer.y - height - Theme.margin
        width: menu.spread ? menu.modesPaneWidth : menu.innerWidth
        height: menu.spread ? menu.panesBottom - menu.modesTop - single.height - Theme.margin
                              - Theme.gapSmall
                            : 164
        spacing: Theme.gap

        ModeEntry {
            objectName: "online"
            text: "オンライン"
            blurb: "全国の相手と対戦"
            picture: "modes/online"

            Rectangle {
                objectName: "onlineActiveEffect"
                anchors.fill: parent
                anchors.margins: -3
                z: -1
                visible: false
                radius: parent.radius + 3
                color: Theme.gold
                opacity: 0.6
            }

            Badge { objectName: "onlineNewIcon"; x: 10; y: 16; text: "NEW"; skin: "primary" }
        }

        ModeEntry {
            objectName: "friend"
            text: "フレンド"
            blurb: "友だちと対戦"
            picture: "modes/friend"
        }

        ModeEntry {
            objectName: "limit"
            text: "スコアアタック"
            blurb: "記録を全国と競う"
            picture: "modes/score_attack"
            popText: "途中のゲームあり"
        }
    }

    // The dock's strip reaches across a wide canvas, as the banner's does; its entries keep to the
    // column, or on a landscape canvas to a row in its middle.
    Rectangle {
        id: footer

        readonly property real bleed: Math.max(0, (Stage.canvasWidth - menu.width) / 2)
        readonly property real entriesSide: menu.spread
                                            ? Math.max(Theme.spreadMargin,
                                                       (width - footer.spreadEntriesWidth) / 2)
                                            : bleed + Theme.margin
        readonly property real spreadEntriesWidth: Theme.widePanelWidth

        x: -bleed
        y: menu.height - height
        width: menu.width + 2 * bleed
        height: 100
        color: Theme.well

        Divider { width: parent.width }

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: footer.entriesSide
            anchors.rightMargin: footer.entriesSide
            spacing: Theme.gapSmall + 2

            FooterEntry { objectName: "howToPlay"; text: "遊び方"; glyph: "icons/book" }

            FooterEntry {
                objectName: "openRecords"
                text: "記録"
                glyph: "icons/chart"

                Badge { objectName: "recordFlagIcon"; text: "NEW"; pinned: true; visible: false }
            }

            FooterEntry { objectName: "recordRanking"; text: "ランキング"; glyph: "icons/crown" }

            FooterEntry {
                objectName: "openSettings"
                text: "設定"
                glyph: "icons/settings"

                Badge { objectName: "fragIcon"; text: "！"; pinned: true; visible: false }
            }

            FooterEntry { objectName: "exit"; text: "終了"; glyph: "icons/exit" }
        }
    }
}
