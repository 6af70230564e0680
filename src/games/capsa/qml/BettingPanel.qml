import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The bet against the dealer: the total on the felt, and the chips in the bar at the bottom band's right end. The code
// gives them their amounts and shows those that the room has.
Item {
    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    // Narrow enough to keep a clear gap from the challenges that a seat on either side offers beside its cards, whose
    // inner edges lie 132 from the felt's middle.
    Panel {
        objectName: "betBox"
        anchors.centerIn: parent
        width: 232
        height: 116
        color: Theme.surfaceSunken
        border.color: Theme.goldDark

        Caption { x: 16; y: 8; width: 200; height: 36; text: qsTr("^place_your_bet") }
        Caption {
            objectName: "betTotalText"
            x: 16; y: 42; width: 200; height: 66
            color: Theme.gold
            font { pixelSize: 44; bold: true }
        }
    }

    // The chips least first: 1,000 to 50,000, the casual 10 to 500, the "usd" 1 to 1,000.
    ChipBar {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12 }
        chipsShown: false
        chipNames: ["coin3", "coin4", "coin0", "coin1", "coin2", "coin5", "coin6", "coin7", "coin8", "coin9", "coin10",
            "coin11", "coin12", "coin13", "coin14"]
        chipColours: ["red", "blue", "green", "purple", "black", "red", "blue", "green", "white", "red", "blue",
            "green", "black", "purple", "orange"]
        toggleName: "autoBetCheckBox"
    }
}
