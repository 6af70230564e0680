pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The look of a Bandar Sakong seat: the banker's mark or a player's frame, three cards over its picture and their
// points.
RoomSeat {
    id: seat

    // The banker's mark, in its place at every banker table: the picture's top right corner, touching it, while no
    // card lies over the picture; while cards lie there, which take that corner, beside their top corner, at a seat off
    // the felt's middle on its side away from the centre. The banker sits at the head of the table, where that is the
    // right.
    readonly property bool cardsOverThePicture: card1.onThePicture || card2.onThePicture || card3.onThePicture
    BankerMark {
        id: bankerMark

        objectName: "bankerFrame"
        pictureSize: seat.pictureSize
        side: seat.cardsOverThePicture && seat.x + seat.width / 2 < (seat.parent ? seat.parent.width / 2 : 0) - 1
              ? -1 : 1
        cardsReach: seat.cardsOverThePicture ? card3.offset + card3.width / 2 : 0
        z: 6
        visible: false
    }
    // The picture inside its rim: its half width and its top.
    readonly property real pictureHalf: 37
    readonly property real pictureTop: 7
    // A betting player's frame is the picture's own plain rim, which no one takes for a turn ring.
    Rectangle {
        objectName: "playerFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        z: 2
        width: 80
        height: 80
        radius: width / 2
        color: "transparent"
        border { width: 2; color: Theme.outline }
        // The frame of the picture goes with it, or its edge would show round the cards that take its place.
        opacity: seat.pictureHidden ? 0 : 1
    }
    // In the top row a status stands beside the three cards, which reach past the plate's edges.
    statusInset: card3.offset + card3.width / 2 + 4
    // The banker's status and ribbon stand under its plate, from beside its points towards its left end: the room
    // over its cards, between the top bar and the top row's, is its message's alone, which stands there whole whatever
    // the banker's status. Its result rises to just under the status where one stands there as the float begins, to
    // just under the ribbon where that comes with it, and otherwise from under them up to the plate's foot; a status
    // that comes while either of those two rises stands under the float's place, and slides back to the foot once the
    // float is gone.
    readonly property bool isBanker: bankerMark.visible
    statusBelow: seat.isBanker
    ribbonBelow: seat.isBanker
    property bool resultAtTheFoot: false
    // The float's place: its pill's height and its rise, and a gap at either end.
    statusBelowGap: seat.isBanker && seat.resultAtTheFoot ? 4 + 34 + 50 + 4 : 4
    statusSlides: seat.isBanker
    // The player's own cards lie over the player's picture, which gives them its place as the seat's cards do.
    property bool ownCardsOver: false
    // Their edges from the seat's middle, and whether they lie over this seat's picture.
    property real ownCardsFrom: 0
    property real ownCardsTo: 0
    // Their top and bottom from the seat's top.
    property real ownCardsTop: 0
    property real ownCardsBottom: 0
    readonly property bool ownCardsHere: seat.highlighted && seat.ownCardsOver
    // The player's own cards are shown under this seat's plate, the banker's.
    property bool ownCardsUnder: false
    // Above the cards, which lie over the picture, with a clear gap; at a lower side, which stands close under the
    // upper side's plate, close above the picture while no card lies there, so that it reads as this seat's and not
    // as the plate's above.
    // At the upper sides closer above the cards, and its pill closer round its lines, for the message that may stand
    // above it.
    statusAboveBottom: seat.lowerSide && !seat.holdsCards ? 2 : seat.upperSide ? seat.cardsTop - 4 : seat.cardsTop - 6
    reservedMargin: seat.upperSide ? 0 : 2
    // At a lower side, whose points stand above the cards' inner corner, the status above the cards starts over the
    // picture's inner edge and grows outward, clear of them.
    // Beside the banker it starts there too and grows away from the banker, whose message stands between the two.
    // The banker's, under its plate, ends short of its points there and grows towards the plate's left end.
    statusAway: seat.isBanker ? -1 : (seat.lowerSide && seat.holdsCards) || seat.besideTheBanker
                                     ? (seat.onTheLeft ? -1 : 1) : 0
    readonly property bool lowerSide: seat.y + seat.height / 2 > 400 && seat.y + seat.height / 2 <= 510
    readonly property bool bottomRow: seat.y + seat.height / 2 > 510
    // A message of three lines, set close, stands where it covers no seat's picture, name, money or cards and no
    // bet: at the upper sides above the cards, its tail clear of them, under the top bar; beside the banker under the
    // bets beside the plate, above the bottom row's statuses, its tail at the seat; at the lower sides, where the upper
    // side's plate stands close above, under the plate, over the rail; in the bottom row beside the plate away from
    // the other bottom seat, pointing at it, between the lower side's plate and the bottom band, since towards the
    // centre lie the seat's bet and its result. Near the canvas's edges it keeps inside.
    // The banker's stands over its cards in two wide lines, between the top bar and the top row's cards: from beyond
    // its cards' left edge, where its tail points down between them and the left neighbour's, to short of its right
    // neighbour's status.
    // At an upper side, while its status or ribbon stands above its cards, the message stands above them in two wider
    // lines, set closer, from beyond the cards' inner edge, its tail at that end, under the top bar.
    readonly property bool statusUp: seat.statusSlot.visible || seat.wins
    readonly property bool upperSide: !bankerMark.visible && !seat.besideTheBanker && !seat.lowerSide
                                      && !seat.bottomRow
    readonly property bool chatOverTheBanker: seat.isBanker
    readonly property bool chatOverTheStatus: seat.upperSide && seat.statusUp
    chatLineSpacing: seat.chatOverTheStatus ? 20 : 21
    chatPadding: seat.chatOverTheStatus ? 0 : seat.isBanker ? 1 : 4
    chatInsideBy: 8
    // A short tail where the two lines fill the room down to the cards or the status.
    chatTailSize: seat.chatOverTheBanker || seat.chatOverTheStatus ? 10 : 14
    chatAboveBottom: seat.chatOverTheBanker ? seat.cardsTop - 1
                     : seat.chatOverTheStatus ? seat.statusAboveBottom - 50 : seat.cardsTop - 14
    chatUnder: seat.lowerSide || seat.besideTheBanker
    chatBeside: seat.bottomRow ? (seat.onTheLeft ? -1 : 1) : 0
    chatBesideInset: seat.width / 2 + 6
    chatLift: seat.lowerSide ? -2 : seat.bottomRow ? -66.5 : seat.besideTheBanker ? -38 : 0
    // A lower side's message and the bottom seat's beside it share the cloth between the lower side's plate and the
    // bottom band, each in its own part: the side's under its plate, the bottom seat's from there to its own plate.
    // Each keeps the width of its own part whether or not the other speaks, so that a message never narrows or grows
    // while it stands, and a remark of forty letters reads whole in its three lines.
    chatWidth: seat.chatOverTheBanker ? 396 : seat.chatOverTheStatus ? 240
               : seat.lowerSide || seat.bottomRow ? 150 : 220
    // Their lines take in the room beside them, so that the forty letters fit in the narrower width.
    chatSidePadding: seat.lowerSide || seat.bottomRow ? 6 : 14
    chatLines: seat.chatOverTheBanker || seat.chatOverTheStatus ? 2 : 3
    chatShift: seat.besideTheBanker ? (seat.onTheLeft ? 47 : -47) : 0
    chatTailAtSeat: seat.besideTheBanker
    // At an upper side its near end 68 past the cards' inner edge, clear of the ribbon of the seat beside the banker;
    // the banker's left end 90 past its cards' edge.
    chatFromEnd: seat.chatOverTheStatus ? (seat.onTheLeft ? -1 : 1) : seat.chatOverTheBanker ? 1 : 0
    chatEndAt: (seat.onTheLeft ? 1 : -1) * (card3.offset + card3.width / 2 + (seat.chatOverTheBanker ? 90 : 68))
    // The two seats beside the banker's, in the top row.
    readonly property bool besideTheBanker: seat.y + seat.height / 2 <= 230 && !bankerMark.visible
    readonly property bool holdsCards: card1.visible || card2.visible || card3.visible
    // The winner's ribbon ends where the cards begin, narrow enough that at the side seats, near the canvas's edges, it
    // keeps 12 inside them. At a lower side, whose points stand above the cards' inner corner, it stands outward from
    // just beyond them, 2 clear of their disc, to 12 inside the canvas's edge, so that the two never meet: under the
    // plate lie the side's message and the bottom seat's beside it.
    readonly property real ribbonFromTheMiddle: card3.offset + card3.width / 2 + points.reach - points.width
                                                - points.gap
    // The narrower ones keep the full ribbon's height, which holds the word in the small text in every language.
    ribbonHeight: 150 * 0.21
    ribbonWidth: seat.isBanker ? 140 : !seat.lowerSide || !seat.parent ? 150
                 : seat.onTheLeft ? seat.x + seat.width / 2 + seat.ribbonFromTheMiddle - 12
                 : seat.parent.width - 12 - seat.x - seat.width / 2 + seat.ribbonFromTheMiddle
    // The banker's under its plate, in its status's place, ending where its points begin.
    ribbonBottom: seat.isBanker ? seat.height + 4 + seat.ribbonHeight : seat.cardsTop
    ribbonShift: seat.isBanker ? seat.pictureHalf + 11 - 4 - seat.ribbonWidth / 2
                 : seat.besideTheBanker ? (seat.onTheLeft ? -36 : 36)
                 : !seat.lowerSide || !seat.parent ? 0
                 : seat.onTheLeft ? 12 - seat.x - (seat.width - seat.ribbonWidth) / 2
                 : seat.parent.width - 12 - seat.x - (seat.width + seat.ribbonWidth) / 2
    pictureHidden: card1.covers || card2.covers || card3.covers
                   || seat.ownCardsHere

    // Large enough to be read at the result, where every hand lies open, the player's own among them: each shows
    // most of its face beside the next, and they reach from above the picture to a clear gap above the plate.
    component Card: SakongCard { y: -6; width: 60; height: 84 }
    // The cards' top at rest (a card in flight moves on its own).
    readonly property real cardsTop: -6

    Card { id: card1; objectName: "holdingCard1"; offset: -50 }
    Card { id: card2; objectName: "holdingCard2"; offset: 0 }
    Card { id: card3; objectName: "holdingCard3"; offset: 50 }
    // The cards stand on the plate: the strip between them is the plate's, as solid as the cards and fading with them,
    // so that neither the bottom of the picture under cards that fade nor a bet that goes in under the seat shows
    // between cards and plate. It keeps within the plate's round corners, and ends on its top (the plate is 58 high).
    Rectangle {
        objectName: "cardsShelf"
        x: Theme.radius
        y: seat.cardsTop + card1.height
        z: 2.5
        width: seat.width - 2 * Theme.radius
        height: seat.height - 58 - y
        color: Theme.surfaceRaised
        opacity: Math.max(card1.onThePicture ? card1.opacity : 0, card2.onThePicture ? card2.opacity : 0,
                          card3.onThePicture ? card3.opacity : 0)
        visible: opacity > 0
    }
    // By the cards or the plate, so that they cover none of the three, on the cloth within the rail's gold edge:
    // beside the cards' lower half towards the felt's middle, above the seat's bet, at the upper sides and beside the
    // banker; the banker's under its plate's right end, so that no two of the top row's stand level and
    // close; at the lower sides just above the cards' inner corner, since the cloth beside their cards holds the
    // seat's bet and its result, and below it the rail curves in, where the points would stand in a row with the
    // bottom seat's. In the bottom row outward, away from the other bottom seat, since towards it lie the seat's bet
    // and its result. While the player's own cards lie over the picture, which they reach past, the points stand
    // beside them instead, level with their top, above the seat's bet beside them; in the bottom row at their own
    // height, outward of them.
    SakongPoints {
        id: points

        readonly property bool onTheRight: seat.x + seat.width / 2 >= (seat.parent ? seat.parent.width / 2 : 0)
        readonly property bool towardsTheLeft: !bankerMark.visible && onTheRight !== seat.bottomRow
        // The banker's, the player's own too, but while the player's own cards lie there.
        readonly property bool underThePlate: bankerMark.visible && !(seat.highlighted && seat.ownCardsUnder)
        // While they lie under the banker's plate, beside their middle: higher they would stand by the bet beside the
        // banker, lower by the bottom row's bets.
        readonly property bool byTheOwnCardsUnder: seat.highlighted && seat.ownCardsUnder

        // Above the cards' inner corner rather than beside them, reaching a little past it towards the centre.
        readonly property bool aboveTheCards: seat.lowerSide && !seat.ownCardsHere
        readonly property real reach: 8

        cardEdge: seat.ownCardsHere || byTheOwnCardsUnder ? (towardsTheLeft ? seat.ownCardsFrom : seat.ownCardsTo)
                                    : underThePlate ? seat.pictureHalf + 11
                                    : aboveTheCards ? (towardsTheLeft ? card1.offset - card1.width / 2 - 2 - reach
                                                                      : card3.offset + card3.width / 2 + 2 + reach)
                                    : towardsTheLeft ? card1.offset - card1.width / 2 : card3.offset + card3.width / 2
        leftSide: towardsTheLeft !== aboveTheCards
        y: seat.ownCardsHere && !seat.bottomRow ? seat.ownCardsTop
                             : byTheOwnCardsUnder ? (seat.ownCardsTop + seat.ownCardsBottom - height) / 2
                             : underThePlate ? seat.height + 4
                             : aboveTheCards ? seat.cardsTop - 2 - height : 26
    }
}
