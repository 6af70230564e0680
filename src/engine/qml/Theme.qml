pragma Singleton
import QtQuick

// Every colour, type size and measure of the product. Sizes are canvas units; a phone shows them at half size.
QtObject {
    readonly property color room: "#0a0f16"
    readonly property color surface: "#151d29"
    readonly property color surfaceRaised: "#222e3f"
    readonly property color surfaceSunken: "#0b111a"
    readonly property color outline: "#35455c"
    readonly property color scrim: "#c4040609"
    // Lies behind text that stands on the felt.
    readonly property color shade: "#b3060a0f"

    readonly property color gold: "#ebc46c"
    readonly property color goldLight: "#fbe6a8"
    readonly property color goldDeep: "#d09d3c"
    readonly property color goldDark: "#b8872f"
    readonly property color positive: "#23935c"
    readonly property color danger: "#c53b43"
    readonly property color info: "#2f74c9"
    readonly property color special: "#7d52c7"
    // The ring round the picture of the seat whose turn it is, at every table.
    readonly property color turn: "#39e58c"

    readonly property color text: "#f4f1e9"
    readonly property color textMuted: "#a3b0c2"
    readonly property color textOnGold: "#281b05"
    readonly property color textGain: "#6fe3a4"
    readonly property color textLoss: "#ff8f8f"
    // A way out that cannot be taken while the round runs.
    readonly property color textBarred: "#808080"

    readonly property string fontFamily: "Noto Sans"
    readonly property int fontSmall: 20
    readonly property int fontBody: 24
    readonly property int fontLarge: 28
    readonly property int fontTitle: 34
    readonly property int fontDisplay: 52
    // A long translation shrinks this far before it is cut short.
    readonly property int fontMinimum: 14

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 24

    readonly property int spacingSmall: 8
    readonly property int spacing: 16
    readonly property int spacingLarge: 28

    readonly property int actionHeight: 72
    readonly property int controlHeight: 60
    readonly property int barHeight: 72

    readonly property real disabledOpacity: 0.4
}
