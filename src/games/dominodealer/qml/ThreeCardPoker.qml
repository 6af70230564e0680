import QtQuick

// Both Three Card Poker rooms: the banker table with three playing cards a seat, on a blue felt.
DominoDealer {
    slots: 3
    poolSize: 24
    handPoolSize: 3
    // Each card shows its corner beside the next; its picture draws its face, at least the look's 60 x 84, inside a
    // margin.
    slotWidth: 63
    slotHeight: 86
    slotGap: -26
    // The name of a hand stands just under its cards, and no total over them.
    cardsTop: 0
    rankGap: 1
    ownWidth: 94
    ownHeight: 130
    ownGap: 10
    ownBack: "cards/card_back"
    showText: qsTr("^show_cards")
    room: "midnight"
    cloth: "blue"
}
