import QtQuick

// Both Three Card Poker rooms: the banker table with three playing cards a seat, on a blue felt.
DominoDealer {
    slots: 3
    poolSize: 24
    handPoolSize: 3
    // Each card shows its corner beside the next, over a third of its width; its picture draws its face, at least
    // the look's 60 x 84, inside a margin. The rows are narrower than the tiles' so that the own hand, in the
    // middle, stands clear of the lowest rows' bets and results: the columns narrower.
    slotWidth: 63
    slotHeight: 86
    slotGap: -40
    // The rows of three cards and their hand's name (118) are taller than those of two tiles: 131 apart, 13 between
    // them, the third row where the tiles' stands, so that the cloth, from 91.3 to 616.6, leaves 6.7 above the top
    // row's cards and 7.6 under the lowest row's names.
    firstRowTop: 262
    rowPitch: 131
    columnWidth: 140
    // The own seat's column stands by its plate, the lowest row's other one past its cards: the own hand, three wide
    // cards, stands 40 towards the own seat, as far as the name of the hand of the row above, which ends by its left
    // end, lets it, so that the other seat's chat bubble between its cards and the hand is wide enough for more than
    // a word a line.
    // The own column's status and amount, 70 or more tall, end 6 over the own plate's foot, 53 under the name of the
    // hand of the row above, and its pile's amount stays on the cloth under them.
    ownColumnDrop: 40
    ownHandX: -40
    // Open, it keeps its size and its place: its three cards at the others' size still lie apart, 192 wide with their
    // frame, where the room past both the lowest row's columns would leave them 110, and, far enough towards the own
    // seat for a bubble past the other seat's column, its name would stand 33 from the row above's on one line.
    ownOpenScale: 1
    ownOpenX: -40
    // Its peek's grips are a little narrower than the tiles', its cards being wider, yet wide enough for the eye
    // drawn as large as at the tile tables.
    peekGrip: 30
    // Its rows are the longest: a bubble past a column keeps 8 from it, where a won or lost amount is as wide as the
    // column, and 4 short of the middle, 8 from the bubble facing it, and the row over the lowest keeps to two lines
    // there once the own hand is dealt, over its name, which its tall cards lift nearer.
    chatGap: 8
    chatMiddle: 4
    chatLinesOverOwnRow: 2
    // The name of a hand stands right under its cards, under the margin of their pictures, and no total over them.
    cardsTop: 0
    rankGap: 0
    // A bet's amount meets the foot of its lowest chip: lower, it would meet the hand's name that runs under the cards.
    pileAmountY: 8
    // The hand's name, wider than the cards, reaches under the column of the seat's result: the status level with
    // the top of the cards and the won or lost amount under it as tall as a bet's label, so that the amount keeps
    // clear over the name in every language and at every size (13 or more on the canvas, 6 or more at a phone's).
    statusTop: 0
    pileFoot: 47
    lowRowDrop: 20
    winAmountHeight: 30
    ownWidth: 94
    ownHeight: 130
    ownGap: 4
    ownBack: "cards/card_back"
    showText: qsTr("^show_cards")
    room: "midnight"
    cloth: "blue"
}
