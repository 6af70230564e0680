pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// A bonus win: the hand that won it bursts onto the table, each bonus in its own way, over a ribbon that names it. Both
// lie above the peek panel, which may still be open when the player's cards are shown.
Item {
    id: animation

    // Set by the code.
    property string trigger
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

    Picture {
        id: hand

        property real rise

        x: (parent.width - width) / 2
        y: parent.height / 2 - 74 - height / 2 + rise
        width: 200
        height: 188
        name: animation.trigger ? "pokerdealer/bonus_" + animation.trigger : ""
    }
    Banner {
        id: ribbon

        objectName: "bonusRibbon"
        x: (parent.width - width) / 2
        y: parent.height / 2 + 20 - height / 2
        width: 460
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
            NumberAnimation { target: ribbon; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        SequentialAnimation {
            loops: 2

            NumberAnimation { target: hand; property: "scale"; to: 1.08; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { target: hand; property: "scale"; to: 1; duration: 350; easing.type: Easing.InOutSine }
        }
    }
}
