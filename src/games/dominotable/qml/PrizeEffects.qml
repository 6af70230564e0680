import QtQuick
import Nimbra.Engine

// The four special-hand effects, "prizeEffect0" to "prizeEffect3", under an animator with the states Jackpot01 to 04.
Item {
    id: effects

    // How far above the felt's middle the name and its rays stand, where a table's pots lie there.
    property real nameRise: 0
    // How tall the name's line may be, where it stands between a table's pots and its seats' tiles.
    property real nameHeight: 88

    anchors.fill: parent
    z: 80
    states: [
        State { name: "Jackpot01" },
        State { name: "Jackpot02" },
        State { name: "Jackpot03" },
        State { name: "Jackpot04" }
    ]

    component Prize: Item {
        id: prize

        property alias text: caption.text
        property real rise: 0
        property real lineHeight: 88
        anchors.fill: parent
        visible: false
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -prize.rise
            width: 520
            height: 520
            objectName: "rays"
            name: "effects/rays"
            opacity: 0.8
        }
        // The name's line is at most `lineHeight` tall in every language: the letters shrink to it.
        Caption {
            id: caption

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -prize.rise
            width: 900
            height: prize.lineHeight
            color: Theme.goldLight
            font.pixelSize: 64
            font.bold: true
            style: Text.Outline
        }
    }
    Prize {
        objectName: "prizeEffect0"
        rise: effects.nameRise
        lineHeight: effects.nameHeight
        text: qsTr("^domino_six_gods")
    }
    Prize {
        objectName: "prizeEffect1"
        rise: effects.nameRise
        lineHeight: effects.nameHeight
        text: qsTr("^domino_four_balak")
    }
    Prize {
        objectName: "prizeEffect2"
        rise: effects.nameRise
        lineHeight: effects.nameHeight
        text: qsTr("^domino_pure_big")
    }
    Prize {
        objectName: "prizeEffect3"
        rise: effects.nameRise
        lineHeight: effects.nameHeight
        text: qsTr("^domino_pure_small")
    }
}
