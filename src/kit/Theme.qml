pragma Singleton
import QtQuick

// Every colour, type size, radius and duration of the app. Lengths are canvas units.
QtObject {
    readonly property int canvasWidth: 450
    readonly property int canvasHeight: 800
    readonly property int bannerHeight: 56
    readonly property int fieldCenterY: 365

    // Palette
    readonly property color night: "#0b0d20"
    readonly property color ink: "#141833"
    readonly property color indigo: "#232a55"
    readonly property color indigoLight: "#39437f"
    readonly property color felt: "#0f5a3c"
    readonly property color jade: "#2fae7d"
    readonly property color azure: "#3fa9ff"
    readonly property color ice: "#b5d4ff"
    readonly property color crimson: "#8e1b2c"
    readonly property color vermilion: "#e2434f"
    readonly property color gold: "#FFBE39"
    readonly property color goldDeep: "#E8B04A"
    readonly property color goldPale: "#FFE39A"
    readonly property color bronze: "#75623f"
    readonly property color ivory: "#FBF6E9"

    // Roles
    readonly property color text: ivory
    readonly property color textMuted: "#aeb4d8"
    readonly property color textDisabled: "#7b81a6"
    readonly property color textOnGold: "#3b2304"
    readonly property color warning: "#ff9088"
    readonly property color success: "#7be0b0"
    // The count of what is left to the player today, within a line of text.
    readonly property color countLeft: "#C11A11"
    readonly property color dimmer: "#c0060714"
    readonly property color shadow: "#59000000"
    readonly property color well: "#b30b0d20"
    readonly property color raised: "#14c8d0ff"
    readonly property color highlighted: "#2bc8d0ff"
    readonly property color row: "#282f5c"
    readonly property color rowHovered: "#343d75"
    readonly property color line: "#2ec8d0ff"
    readonly property color goldLine: "#59E8B04A"
    readonly property color gloss: "#24ffffff"
    readonly property color dotDim: "#46000000"
    // The ring of the keys' focus, and the edges that part it from any ground.
    readonly property color focus: "#7fd6ff"
    readonly property color focusEdge: "#cc06081a"

    // Type
    readonly property string fontFamily: "M PLUS 1"
    readonly property int cutInSize: 38
    readonly property int displaySize: 34
    readonly property int titleSize: 23
    readonly property int headingSize: 18
    readonly property int buttonSize: 17
    readonly property int bodySize: 16
    readonly property int compactSize: 15
    readonly property int captionSize: 13
    readonly property int smallestSize: 12

    // Measures
    readonly property int gapSmall: 6
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int radiusSmall: 8
    readonly property int radius: 12
    readonly property int radiusLarge: 18
    readonly property int touchSize: 44
    readonly property int controlHeight: 50
    readonly property int rowHeight: 58
    readonly property int resultRowHeight: 70
    readonly property int glyphSize: 24
    readonly property int dialogWidth: 402
    // What a list or a row of figures may spread to in a landscape window: within the narrowest
    // landscape canvas, which is a little over 800 units wide.
    readonly property int widePanelWidth: 640
    // A screen spread across a landscape canvas: its side margins, the gap between its panes, and
    // the width of a column of running text (about 40 full-width characters of body text).
    readonly property int spreadMargin: 36
    readonly property int paneGap: 24
    readonly property int readingWidth: 680

    // Clip lengths, in seconds
    readonly property real openSeconds: 0.22
    readonly property real closeSeconds: 0.14
    readonly property real idleSeconds: 0.05
    readonly property real rippleSeconds: 0.4

    // Decoration that nothing waits on, in milliseconds
    readonly property int quickMs: 110
    readonly property int easeMs: 220
    readonly property int beckonMs: 450
    readonly property int spinStepMs: 100

    // A button's face runs from `top` to `bottom` inside `rim`, and stands on `lip`.
    readonly property var skins: {
        const skin = (top, bottom, rim, lip, text) => ({ top, bottom, rim, lip, text })
        const red = skin("#d63c4c", "#971c2f", "#f58f8c", "#520d19", "#FBF6E9")
        const flat = color => skin(color, color, color, color, "#FBF6E9")
        const green = skin("#25a06f", "#11694a", "#74d9ab", "#083826", "#FBF6E9")
        return {
            primary: skin("#FFE08A", "#F0A92C", "#FFF3CC", "#8f5a10", "#3b2304"),
            secondary: skin("#4a56a3", "#2f3876", "#8590d6", "#151a3d", "#FBF6E9"),
            danger: red,
            positive: green,
            quiet: skin("#0fc8d0ff", "#0fc8d0ff", "#47c8d0ff", "#00000000", "#d5d9f2"),
            disabled: skin("#2a2e4a", "#24283f", "#363b5a", "#171a2e", "#7b81a6"),
            // Switches and tabs: on, off, and the red call to action.
            bt_1_1: green,
            bt_1_2: skin("#30365c", "#252a4a", "#4b527e", "#13162c", "#aeb4d8"),
            bt_1_3: red,
            // Tiles: unlit and lit.
            bt_5_1: skin("#22274a", "#1a1e3b", "#3a4069", "#0d0f22", "#9399bf"),
            bt_5_2: skin("#1f8a61", "#0f5a3c", "#E8B04A", "#06301f", "#FBF6E9"),
            // The badges of the news, by kind.
            news_update: flat("#549c52"),
            news_defect: flat("#BC3F3F"),
            news_other: flat("#4A76C0"),
            // The title's entries: open and shut.
            bt_6_1: skin("#b92a3e", "#741425", "#E8B04A", "#3d0912", "#FBF6E9"),
            bt_6_2: skin("#414c4c", "#2b3436", "#6f8070", "#151b1c", "#B7CDB0")
        }
    }

    // The pixels that a box of so many units covers where a unit is `scale` pixels: the size of the
    // picture that a layer is painted into, so that it is as sharp as what is drawn directly.
    function pixelSize(width: real, height: real, scale: real): size {
        return Qt.size(Math.ceil(width * scale), Math.ceil(height * scale))
    }

    // Easing for looks that follow a clip's progress.
    function easeOut(t: real): real { return 1 - Math.pow(1 - t, 3) }
    function overshoot(t: real): real { return 1 + 2.7 * Math.pow(t - 1, 3) + 1.7 * Math.pow(t - 1, 2) }
}
