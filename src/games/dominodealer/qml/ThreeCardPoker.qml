import QtQuick

// Both Three Card Poker rooms: the banker table with three playing cards a seat, on a blue felt.
DominoDealer {
    slots: 3
    poolSize: 24
    handPoolSize: 3
    // Each card shows its corner beside the next.
    slotWidth: 60
    slotHeight: 84
    slotGap: -26
    // The name of a hand stands under its cards, and no total over them.
    cardsTop: 0
    ownWidth: 90
    ownHeight: 126
    ownBack: "cards/card_back"
    // A hand's name runs wider than the cards: over the own hand, it would meet the name of the row's above.
    ownNameInMiddle: true
    room: "midnight"
    cloth: "blue"
}
