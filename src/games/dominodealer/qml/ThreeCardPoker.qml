import QtQuick

// Both Three Card Poker rooms: the banker table with three playing cards a seat, on a blue felt.
DominoDealer {
    slots: 3
    poolSize: 24
    handPoolSize: 3
    slotWidth: 40
    slotHeight: 58
    ownWidth: 90
    ownHeight: 126
    ownBack: "cards/card_back"
    room: "midnight"
    cloth: "blue"
}
