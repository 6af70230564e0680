import QtQuick

// Both Three Card Poker rooms: the banker table with three playing cards a seat, on a blue felt.
DominoDealer {
    slots: 3
    poolSize: 24
    handPoolSize: 3
    // Each card shows its corner beside the next, over a third of its width; its picture draws its face, at least
    // the look's 60 x 84, inside a margin. The rows are narrower than the tiles' so that the own hand, in the
    // middle, stands clear of the lowest rows' bets and results: the plates nearer the edge, the columns narrower.
    slotWidth: 63
    slotHeight: 86
    slotGap: -40
    plateEdge: 48
    columnWidth: 140
    // The name of a hand stands right under its cards, under the margin of their pictures, and no total over them.
    cardsTop: 0
    rankGap: 0
    ownWidth: 94
    ownHeight: 130
    ownGap: 4
    ownBack: "cards/card_back"
    showText: qsTr("^show_cards")
    room: "midnight"
    cloth: "blue"
}
