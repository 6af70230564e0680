import QtQuick
import Nimbra.Framework

// The chips that choose what a tap on an area adds, seven for each currency server, least first, with clear and
// auto-bet, in the bar at the bottom band's right end. The code shows those that the room has.
Item {
    id: panel

    property int coinCount: 21
    property list<string> colours: ["white", "red", "blue", "green", "black", "purple", "orange"]
    // The bet being built, shown on the bar, for a table of one bet a seat.
    property bool showsTotal: false
    // The button that sends the last bet again, for a table whose player repeats it by hand.
    property bool repeats: false

    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    ChipBar {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12 }
        chipsShown: false
        chipNames: Array.from({ length: panel.coinCount }, (_, index) => "coin" + index)
        chipColours: panel.colours
        totalName: panel.showsTotal ? "betTotalText" : ""
        repeatName: panel.repeats ? "lastBetButton" : ""
        toggleName: "autoBetCheckBox"
    }
}
