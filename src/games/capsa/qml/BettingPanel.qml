import QtQuick
import Nimbra.Framework

// The bet against the dealer, in the bar at the bottom band's right end: the chips, the bet being built, clear and the
// auto bet. The code gives the chips their amounts and shows those that the room has.
Item {
    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    // The chips least first: 1,000 to 50,000, the casual 10 to 500, the "usd" 1 to 1,000.
    ChipBar {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12 }
        chipsShown: false
        chipNames: ["coin3", "coin4", "coin0", "coin1", "coin2", "coin5", "coin6", "coin7", "coin8", "coin9", "coin10",
            "coin11", "coin12", "coin13", "coin14"]
        chipColours: ["red", "blue", "green", "purple", "black", "red", "blue", "green", "white", "red", "blue",
            "green", "black", "purple", "orange"]
        totalName: "betTotalText"
        toggleName: "autoBetCheckBox"
    }
}
