pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// A bonus win: the hand that won it bursts in, each bonus in its own way, at the end of a ribbon that names it. Both
// lie in the middle of the bottom band, between chat and emoji and the actions, so that they cover no card in play (the
// board, the dealer's and the seats' cards, the peek, which may still be open when the player's cards are shown).
Item {
    id: animation

    // Set by the code.
    property string trigger
    // The bottom of the screen, which the bottom band keeps to.
    property real bandBottom: height
    // How each bonus comes in: its turn, its size and how far it rises at first.
    readonly property var motion: ({
        "AA": { turn: 360, size: 0.2, rise: 0 },
        "AK": { turn: -200, size: 0.5, rise: 0 },
        "AQAJ": { turn: 0, size: 0.3, rise: 260 },
        "AKSS": { turn: 720, size: 0.1, rise: 0 },
        "AQAJSS": { turn: -360, size: 0.3, rise: -220 },
        "PairAbove10": { turn: 0, size: 2.4, rise: 0 },
        "PairBelow10": { turn: 90, size: 0.6, rise: 180 }
    })[trigger] ?? { turn: 0, size: 1, rise: 0 }

    objectName: "bonusAnimation"
    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) entrance.restart()

    // Centred on the band's free middle, from the emoji button's end (152) to the first action's start (888), and on
    // its height.
    Row {
        x: 520 - width / 2
        y: animation.bandBottom - 44 - height / 2
        spacing: -16

        Picture {
            id: hand

            property real rise

            objectName: "bonusHand"
            y: rise
            z: 1
            width: 94
            height: 88
            name: animation.trigger ? "pokerdealer/bonus_" + animation.trigger : ""
        }
        Banner {
            id: ribbon

            objectName: "bonusRibbon"
            width: 600
            height: 84
            text: ({
                "AA": qsTr("^pd_bonus_aa"),
                "AK": qsTr("^pd_bonus_ak"),
                "AQAJ": qsTr("^pd_bonus_aqaj"),
                "AKSS": qsTr("^pd_bonus_akss"),
                "AQAJSS": qsTr("^pd_bonus_aqajss"),
                "PairAbove10": qsTr("^pd_bonus_high_pair"),
                "PairBelow10": qsTr("^pd_bonus_low_pair")
            })[animation.trigger] ?? ""
        }
    }
    SequentialAnimation {
        id: entrance

        ParallelAnimation {
            NumberAnimation {
                target: hand; property: "rotation"; from: animation.motion.turn; to: 0
                duration: 700; easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: hand; property: "scale"; from: animation.motion.size; to: 1
                duration: 700; easing.type: Easing.OutBack
            }
            NumberAnimation {
                target: hand; property: "rise"; from: animation.motion.rise; to: 0
                duration: 700; easing.type: Easing.OutBounce
            }
            NumberAnimation {
                target: ribbon
                property: "scale"
                from: 0
                to: 1
                duration: 450
                easing.type: Easing.OutBack
            }
        }
        SequentialAnimation {
            loops: 2

            NumberAnimation { target: hand; property: "scale"; to: 1.08; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { target: hand; property: "scale"; to: 1; duration: 350; easing.type: Easing.InOutSine }
        }
    }
}
