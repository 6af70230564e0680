pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// Celebrates a jackpot or a bonus, over the head of the table. Each state is one kind of winning hand.
Place {
    id: effect

    property string heading: qsTr("^bonus")
    property string hand

    cy: 196
    width: 440
    height: 170
    visible: state !== ""
    states: [
        State {
            name: "StraightFlush"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^straight_flush") } }
        },
        State {
            name: "FourKind"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^four_of_a_kind") } }
        },
        State {
            name: "FullHouse"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^full_house") } }
        },
        State {
            name: "5RoyalFlush"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^royal_flush_5_card") } }
        },
        State {
            name: "6RoyalFlush"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^royal_flush_6_card") } }
        },
        State {
            name: "7RoyalFlush"
            PropertyChanges { effect { heading: qsTr("^jackpot"); hand: qsTr("^royal_flush_7_card") } }
        },
        State { name: "AA"; PropertyChanges { effect.hand: "A A" } },
        State { name: "AKSS"; PropertyChanges { effect.hand: "A K · " + qsTr("^bonus_suited") } },
        State { name: "AQAJSS"; PropertyChanges { effect.hand: "A Q / A J · " + qsTr("^bonus_suited") } },
        State { name: "AK"; PropertyChanges { effect.hand: "A K" } },
        State { name: "PairAbove10"; PropertyChanges { effect.hand: qsTr("^one_pair") + " · 10 – K" } },
        State { name: "AQAJ"; PropertyChanges { effect.hand: "A Q / A J" } },
        State { name: "PairBelow10"; PropertyChanges { effect.hand: qsTr("^one_pair") + " · 2 – 9" } }
    ]

    NumberAnimation on scale {
        running: effect.visible
        from: 0.6
        to: 1
        duration: 350
        easing.type: Easing.OutBack
    }

    Picture {
        anchors.centerIn: parent
        width: 480
        height: 480
        name: "effects/rays"

        RotationAnimation on rotation { running: effect.visible; from: 0; to: 60; duration: 4000 }
    }
    Picture { objectName: "coin"; anchors.horizontalCenter: parent.horizontalCenter; y: -30; width: 84; height: 84 }
    Banner { anchors.centerIn: parent; width: parent.width; text: effect.heading }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        kind: Badge.Special
        fontSize: Theme.fontLarge
        maximumWidth: effect.width
        text: effect.hand
    }
}
