import QtQuick

// One of the three jackpot hands, by its number: its name and the cards that stand for it.
QtObject {
    property int entry: 1

    readonly property string name: [qsTr("^bigtwo_four_twos"), qsTr("^royal_flush"), qsTr("^straight_flush")][entry - 1]
    readonly property list<string> cards: [["diamond_2", "clover_2", "heart_2", "spade_2"],
                                           ["spade_10", "spade_J", "spade_Q", "spade_K", "spade_A"],
                                           ["heart_5", "heart_6", "heart_7", "heart_8", "heart_9"]][entry - 1]
}
