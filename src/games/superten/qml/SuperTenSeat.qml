pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The look of a SuperTen seat: three cards over its picture, their points, and the rank of a winning hand.
BettingSeat {
    id: seat

    // The seat's entry in the table's plan, and its place there.
    required property int place
    required property var spot
    readonly property bool inTheTopRow: spot.row === "top"
    readonly property bool inTheBottomRow: spot.row === "bottom"
    readonly property bool atAnUpperSide: spot.row === "upper"
    readonly property bool atALowerSide: spot.row === "lower"
    // Above the cards, which lie over the picture, with a gap above the turn ring round them; in the bottom row from
    // the picture's edge outward, away from the bet beside the picture's top; at the lower sides 8 higher, clear
    // above the bet beside the picture. While the player's own cards lie beside the picture of the upper side above,
    // whose own message then stands under its plate, it stands lower, over the picture's rim, a clear gap under that
    // message: the bet beside the picture stands far enough in for it.
    // The reserved countdown's pill ends where its two lines do, so that above the top row it keeps clear under the
    // top bar.
    statusAboveBottom: ownCardsOver ? ownCardsTop - turnRingReach - 4 : atALowerSide ? (underTheOwnMessage ? 4 : -10)
                                                                                     : -2
    // A check, a call and a raise wear the one dark pill of a pass, as at poker; a fold and an all-in stand out.
    plainActionsAlike: true
    reservedMargin: 0
    // Where the player's own cards lie beside an upper side's picture, the status grows away from them.
    statusAway: ownCardsBeside ? (onTheLeft ? -1 : 1) : spot.statusAway
    pictureHidden: card1.covers || card2.covers || card3.covers || ownCardsCover
    // The player's own cards, where they lie over this seat's picture, fading or not, and whole; their box, from the
    // seat's top left.
    property bool ownCardsOver: false
    // Or beside it, towards the middle, at an upper side.
    property bool ownCardsBeside: false
    property bool ownCardsCover: false
    property rect ownCardsBox: Qt.rect(0, 0, 0, 0)
    readonly property real ownCardsTop: ownCardsBox.y
    // The seat's own cards show their faces: the hands are shown.
    readonly property bool showsItsHand: card1.visible && card1.name !== "cards/card_back"
    // The turn ring runs round the own cards that lie over the picture, so that it crosses none of their faces.
    turnRingFrame: ownCardsOver ? ownCardsBox : Qt.rect(0, 0, 0, 0)
    // Beside the picture, or beside the cards that lie over it, fading or not.
    statusInset: card1.onThePicture || card2.onThePicture || card3.onThePicture ? card2.offset + card2.width / 2 + 4
                                                                                : 44

    // Others' open cards draw faces never smaller than 60 x 84, inside the margin that the art leaves round them: from
    // the picture's top to the plate's, 25 apart, so that each shows its index and suit under the next.
    component Card: SakongCard { y: 2; width: 62; height: 86 }

    Card { id: card1; objectName: "holdingCard1"; offset: -25 }
    Card { id: card3; objectName: "holdingCard3"; offset: 0 }
    Card { id: card2; objectName: "holdingCard2"; offset: 25 }
    SakongPoints {
        id: points

        leftSide: seat.spot.pointsLeft === true
        cardEdge: leftSide ? card1.offset - card1.width / 2 : card2.offset + card2.width / 2
    }
    // The winner's ribbon ends where the cards begin. Round the top corners it is a little narrower, clear of the
    // messages there, and at the upper sides, whose plates stand nearer the corners, a little outward.
    ribbonWidth: spot.ribbon.width
    ribbonShift: spot.ribbon.shift
    Binding {
        target: seat.ribbon
        property: "y"
        value: (seat.ownCardsOver ? seat.ownCardsTop : 0) - seat.ribbon.height
    }

    // A message covers no status, picture, points, bet, pot or card of its own seat or another's. In the top corners
    // a top row's seat and the upper side beside it share the room under the top bar (see below). At the lower sides
    // and in the bottom row it has two wider lines: at
    // the lower sides and at the bottom row's left-hand seat under the plate, inside the canvas and pointing up at
    // the plate's middle, on the rail above the bottom band or in the band beside its actions (beside the status,
    // towards the middle, or above it, outward, it lay over the outer pot). The bottom row's right-hand seat, whose
    // plate stands over the actions, lays it beside the plate on the left, level with it, its foot at the plate's,
    // pointing at it, on the rail and the band under the felt between the bottom row's plates, where nothing lies
    // but the player's own cards while the player sits in that row: then, narrower, in four lines, between the own
    // cards and the other plate.
    // Where the player's own cards lie over a lower side's picture, the seat's status stands under the plate, where
    // the message stood, since above the cards it would lie nearer the seat above; the message stands above the cards,
    // its two lines closer, between them and the plate above, its tail pointing down at them.
    statusBelow: ownCardsOver && atALowerSide
    chatAboveBottom: ownCardsOver ? ownCardsTop - 7 : -6
    // Above the own cards, which stand high over the picture, its tail is shorter, and in a top corner, where the
    // message stands over its neighbour's and points at the seat's status, it stops short of the seat's ribbon; under
    // an upper side's plate, whose own cards lie beside its picture, it still stands out plainly towards the plate,
    // its tip clear under it, and the lines have no room above and under them, so that the lower side's status,
    // stepped down under it, keeps a clear gap.
    chatTailSize: ownCardsBeside ? 10 : ownCardsOver || chatInTheCorner ? 8 : 14
    // Between a top row's seat and the upper side beside it the two seats' messages share the rail and the cloth, one
    // over the other, their lines close, so that said together neither lies on the other and each shows a remark of
    // some forty letters whole: the top row's under the top bar, in two lines as wide as the room from its status to
    // the canvas's edge, beside the status, pointing at it, clear of its ribbon there and above the upper side's
    // status; the upper side's under it, in three lines, beside its status towards the middle, pointing at it,
    // between the two seats' cards, whose points stand on their other sides, and above its bet and the top row's
    // names. Where the player's own cards lie beside the upper side's picture, in that room, the player's own message
    // stands under the plate instead, in two lines, inside the canvas, between the plate and the status of the lower
    // side under it, and the top row's beside its plate's top towards the middle, in three lines,
    // under the dealer and pointing at the seat, where the top row's own cards would lie.
    readonly property bool chatInTheCorner: spot.chat === "underTheBar" || spot.chat === "besideTheStatus"
    readonly property bool chatUnderTheBar: chatInTheCorner && inTheTopRow && !nextToTheOwnCards
    readonly property bool chatInThreeLines: chatInTheCorner && !chatUnderTheBar && !ownCardsBeside
    chatLineSpacing: chatUnderTheBar || ownCardsOver || ownCardsBeside || nextToTheOwnCards ? 20
                   : chatInTheCorner ? 21 : 0
    chatPadding: ownCardsBeside ? 0 : chatUnderTheBar ? 1 : chatInTheCorner || ownCardsOver ? 2 : 7
    chatSidePadding: chatInThreeLines ? 6 : 14
    readonly property bool chatUnderThePlate: spot.chat === "underThePlate" && !ownCardsOver || ownCardsBeside
    readonly property bool chatBesideThePlate: spot.chat === "besideThePlate"
    // The player sits in the bottom row, and its own cards lie between its plates, by this seat's or the other's.
    property bool ownCardsInTheRow: false
    readonly property bool chatBetweenTheOwnCards: chatBesideThePlate && ownCardsInTheRow
    chatBeside: chatBesideThePlate ? -1
              : inTheBottomRow || atALowerSide || ownCardsBeside ? 0
              : nextToTheOwnCards ? (onTheLeft ? 1 : -1)
              : (inTheTopRow === onTheLeft ? -1 : 1)
    chatBesideHigh: true
    chatUnder: chatUnderThePlate
    chatInsideBy: atALowerSide || ownCardsBeside ? 12 : -1
    // A seat of the bottom row beside the lower side where the player's own cards lie over the picture keeps its
    // message's lines short of them; a seat of the top row beside the upper side where they lie beside the picture
    // moves its message towards the middle (see above).
    property bool besideTheOwnCards: false
    property bool nextToTheOwnCards: false
    // A lower side under the upper side where the player's own cards lie beside the picture (see the status above).
    property bool underTheOwnMessage: false
    chatWidth: ownCardsBeside ? 250 : nextToTheOwnCards ? 200 : chatBetweenTheOwnCards ? 152 : chatBesideThePlate ? 300
             : chatUnderTheBar ? 346 : chatInThreeLines ? 190 : besideTheOwnCards ? 212 : 240
    chatLines: chatBetweenTheOwnCards ? 4 : chatInThreeLines || nextToTheOwnCards ? 3 : 2
    // Past the points the tail stands clear of their coin. At the sides it stands clear of the longest status, which
    // reaches furthest in beside the picture; beside the bottom row's plate it stands clear of the plate's end, or of
    // the own cards beside it, whose left end lies this far left of the seat's, and once the hands are shown, of the
    // points where they stand on the cards' left, out past the plate's end.
    readonly property real ownCardsReachLeft: chatBetweenTheOwnCards && highlighted ? Math.max(0, -ownCardsBox.x) : 0
    readonly property real pointsReachLeft: points.leftSide ? width / 2 - points.x + 6 : 0
    chatBesideInset: nextToTheOwnCards ? width / 2 + 6
                   : chatBetweenTheOwnCards ? width / 2 + 12 + ownCardsReachLeft
                   : chatBesideThePlate ? Math.max(width / 2 + 12, pointsReachLeft)
                   : chatUnderTheBar ? 90 : chatInThreeLines ? 76 : 80
    chatLift: ownCardsBeside ? -3
            : nextToTheOwnCards ? pictureSize - 10 - chatDrawnHeight - 40
            : chatBesideThePlate ? pictureSize - 10 - height
            : chatUnderTheBar ? pictureSize - 10 - chatDrawnHeight - topBarBottom
            : chatInThreeLines ? pictureSize - chatDrawnHeight + 25
            : chatUnderThePlate ? -6 : ownCardsOver ? 0 : 90
    chatTailAtSeat: inTheBottomRow || atALowerSide || ownCardsBeside
    // The top bar's lower edge, down from the seat's top.
    readonly property real topBarBottom: 8 + Theme.controlHeight + 6 - y
    // The name of the winning hand stands by its own seat on the cloth, and the ribbon keeps its word. In the bottom
    // row and at the lower sides beside the cards towards the middle, its top at theirs, where the bets and the
    // player's own cards lay before the pots took them and the hands were shown: on the cards' left at the right-hand
    // seats, or their points' where those stand there, and past the points on their right at the left-hand ones;
    // lower, it would lie on the rail's gold edge. In
    // the top row under the plate in its middle, and at the upper sides, whose plates stand on the rail, under the
    // plate's inner end, on the cloth: beside the cards there it would float towards the dealer, or meet the top
    // row's plate, the dealer button or the rail.
    // -1 beside the cards or the points on their left, 1 past the points on their right, 0 under the plate.
    readonly property int rankSide: spot.handName === "besideTheCards" ? -1 : spot.handName === "pastThePoints" ? 1 : 0
    // At the upper sides, whose plates stand on the rail, the name under the plate reaches only this far in under it
    // from its inner end, and the rest lies on the cloth towards the middle.
    readonly property real rankInside: 40

    Badge {
        id: rank

        objectName: "winnerBadge"
        x: seat.rankSide < 0 ? (points.leftSide ? points.x : seat.width / 2 + card1.offset - card1.width / 2) - 4
                               - width
         : seat.rankSide > 0 ? points.x + points.width + 4
         : seat.atAnUpperSide ? (seat.onTheLeft ? seat.width - seat.rankInside : seat.rankInside - width)
                              : (seat.width - width) / 2
        y: seat.rankSide === 0 ? seat.height + 4 : card1.y
        z: 5
        opacity: 0
        kind: Badge.Special
        maximumWidth: seat.ribbon.width
    }
}
