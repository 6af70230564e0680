import QtQuick
import Nimbra.Engine
import Nimbra.TableController

// A Baccarat seat: it bets on the areas of the felt, so it shows only the player, the result and the reveal of a hand
// of thirteen, which no round uses.
FamilySeat {
    id: seat

    // Four seats fit in a column between the bars only with a smaller picture, and a player banker at the head of the
    // table has the same. The side seats stand close, with no room for a slot above or below them: the slot lies
    // beside the picture, towards the felt, from the plate's empty corner on, in the seat's own band, the winner's
    // ribbon beside the amount, towards the felt. The felt keeps a column free for it beside each side of seats. A
    // player banker's result stands above the middle of its plate, the ribbon beside the amount, so that it reads as
    // the banker's and lies on neither hand's side; its "reserved" stands on one line in the result's place, and its
    // challenge on the cloth where the Banker hand lies after the betting, clear of the closed cards in the middle.
    readonly property bool isHead: cx === 0
    // A side seat's revealed hand of thirteen takes the lower part of its band, below the line of its result.
    readonly property bool handOpen: hand.openCount > 0
    readonly property bool showsHand: !isHead && handOpen
    // Which of the four places down its side a side seat takes, from the top: set by the table where it places the
    // seat. The top and the bottom one stand where the rail curves in close by the slot beside the plate.
    property int sideRow: 0
    // The top seat of a side lays its result level with its name, clear of the plate, where the slot above its name
    // lies on the rail.
    readonly property bool atTop: !isHead && sideRow === 0
    readonly property bool resultByName: atTop && !showsHand
    // The bottom seat of a side keeps its amount and its "reserved" out of the rail's curve below them.
    readonly property bool atBottom: !isHead && sideRow === 3
    readonly property bool resultInCorner: atBottom && !showsHand

    pictureSize: 70
    statusY: isHead ? -29 : 4
    // A player banker's result stands on the cloth beside its picture, towards the Banker hand, above that hand's
    // title. With the hands of thirteen open, each side seat's result stands just above its hand, the four of a side
    // closer together than the seats, so that they keep to the cloth between the rail's curves at the column's ends;
    // the top one's, whose hand takes the cloth beside its plate and above which the cloth curves away, stands beside
    // its picture, reaching into the plate's empty corner over the rail's curve, as near its plate as every other
    // seat's result stands to its own.
    // Without the hands, the top seat's result stands a little up by its name and the next seat's a little down by
    // its picture's lower half, so that the two in a column stand plainly apart, each by its own seat, and the next
    // seat's bubble under it still ends above the result below; the bottom seat's a little down too, beside its
    // picture, a clear space from the plate of the seat above it.
    resultY: isHead ? 6 : atTop ? (showsHand ? 30 : 65) : showsHand ? 72 - 32 * sideRow : atBottom ? statusY + 8
        : statusY + 14
    slotBeside: !isHead
    resultBeside: true
    // The head's result starts at its picture's right, level with its top: the banker's mark stands at the left.
    bankerMarkSide: isHead ? -1 : 1
    centresResult: true
    // A wide amount keeps its size of text with less room at the ends of its pill, so that the top seats' widest
    // amounts with their ribbon keep a clear space from the hands' titles.
    resultWidth: isHead ? 226 : 132
    // With the hands of thirteen open, every side seat's result takes the least size of text and its mark a
    // narrower band, so that the bottom seat's widest amount and its mark, at the unit's one gap, fit between the pair
    // area and its plate.
    resultPadding: showsHand ? 2 : 10
    resultFontSize: showsHand ? Theme.fontSmall : Theme.fontBody
    // Every seat's ribbon is the family's in its short form, the win's wreath in place of its word, so that it keeps
    // well clear of the areas and the rail in the narrow column beside the seats.
    ribbonMark: true
    ribbonWidth: showsHand ? 20 : 26
    // The result reaches a little further into the corner beside the picture than the "reserved", still clear of its
    // ring, so that the widest amount and its ribbon keep clear of the areas and the history; level with the name it
    // starts a clear space from the plate, and at the bottom of a side, where the rail curves in below it, less far.
    slotInset: showsHand ? 37 : resultInCorner ? 0 : 33
    // With a hand open, the second seat's result, level with its name, starts at the plate's edge, and the bottom
    // seat's, above its plate, a clear space beside the plate of the seat above it; the top seat's, beside its
    // picture, starts a small gap from the picture's ring.
    resultInset: isHead ? 35
        : showsHand ? (sideRow === 0 ? 39 : sideRow === 2 ? 37 : 0)
        : resultByName ? -8 : resultInCorner ? 17 : 37
    // A side seat's "reserved" ends a clear space above its plate's corner that the slot reaches into; the bottom
    // seat's stands a little higher and further from the corner, where the rail curves in below it. The top seat's,
    // where the rail's gold edge runs through that place, stands on one line beside its name, a clear space from the
    // plate, where its challenge stands while the seat is not reserved, so that it reads as that seat's and not as the
    // player banker's beside it. A player banker's stands on one line in its result's place, beside its picture.
    statusTop: isHead ? (marksInLine ? 17 : 7) : atTop ? 87 : resultInCorner ? statusY - 14 : statusY - 8
    statusLines: isHead || atTop ? 1 : 2
    statusWidth: isHead || atTop ? 140 : 112
    // A player banker's, while its challenge stands beside its picture, past that challenge on the same line.
    statusShift: isHead ? (marksInLine && challenge.visible ? pictureSize / 2 + challenge.width + 32 + statusWidth / 2
        : 121)
        : atTop ? 57 : 0
    // The "reserved" and the result share the seat's place beside its plate; the result, shown for a few seconds as a
    // round ends, takes it while it lasts.
    statusGivesWay: true
    // The side seats stand too close for a bubble above the picture: it stands beside it, in the column before the
    // areas. A player banker's, under the top bar, has no room above its picture for more than a line: it stands
    // beside the picture too, as high as the bar leaves room, towards the Banker hand, or, while its result or its
    // "reserved" takes that side, on the other, past the crown, above the shoe; past its challenge while that shows.
    chatBeside: true
    chatOutward: isHead && (showsResult || statusShown) && !chatOverTheStatus
    // While a player banker is reserved, its challenge beside its picture and its "reserved" past it take its side
    // towards the Banker hand, and its other side is the countdown's: its remarks stand in two wide lines above the
    // two, under the top bar, these a little lower meanwhile. Only while the top seat beside it is reserved too, whose
    // marks then take the cloth's corner at the end of that line, the banker's challenge stands below its plate
    // instead, and its remarks on its other side.
    property bool cornerTaken: false
    readonly property bool marksInLine: isHead && isReserved && !cornerTaken
    readonly property bool chatOverTheStatus: marksInLine
    chatPlaced: chatOverTheStatus
    chatPlacedCentred: false
    chatPlacedSide: 1
    chatPlacedNear: pictureSize / 2 + 12
    chatPlacedY: 76 - y
    chatLines: 2
    chatWidth: 270
    // Beside its challenge there, towards the Banker hand, while it may be tapped.
    chatBesideGap: isHead && !chatOutward && challenge.visible ? challenge.x - width / 2 + challenge.width + 8 : NaN
    // Wide enough for three lines of a long remark, its lines set close. Where it lies level with a pair area, at the
    // third seat and, under its result, at the second, it ends a gap short of the area, in four narrower lines set
    // closer, with less room at their ends, which still hold a remark of some forty letters whole and end a gap short
    // of the result of the seat below.
    readonly property bool chatBesideTheAreas: !isHead && (sideRow === 2 || sideRow === 1 && chatByResult)
    chatBesideWidth: chatBesideTheAreas ? 164 : 184
    chatBesideLines: chatBesideTheAreas ? 4 : 3
    chatSidePadding: chatBesideTheAreas ? 4 : 6
    chatLineSpacing: chatBesideTheAreas || chatOverTheStatus ? 21 : 23
    chatPadding: chatOverTheStatus ? 2 : 3
    // While the results show, each side seat's bubble keeps off its own result and the next seat's: the top one's
    // above its result, on the rail, every other one's under it.
    readonly property bool chatByResult: showsResult && !isHead
    chatBesideTop: isHead ? -height : chatByResult && !atTop ? resultY + 40 : NaN
    chatBesideBottom: chatByResult && atTop ? resultY - 4 : NaN
    // Its bubbles, emoji and revealed hand lie over the bet areas and the history.
    z: 5

    // Beside the name, below the slot, so that a reserved seat can still be challenged; a player banker's beside its
    // picture, on the Banker hand's side, under the rail's gold edge and above that hand's title, clear of the last
    // round's hands, which still lie open while the next bets are taken; while the banker is reserved too, its
    // "reserved" past it on the same line, so that neither lies over the Banker hand's cards. While the top seat beside
    // it is reserved as well, its "reserved" takes that place, and the challenge stands below and beside its plate,
    // towards the Banker hand's place, clear of the closed cards that wait in the middle. A side's stand in one line
    // a little out from their plates, off the rail where it curves in by the top one, and the bottom seat's above its
    // name, by its plate's corner, in the place of its "reserved", or, while the seat is reserved, beside that towards
    // the middle, under the pair area, where the history lies only once the betting is over.
    SeatChallenge {
        id: challenge

        // The top seat's, while its "reserved" stands beside its name, in the cloth's corner above it, as near the
        // plate as the rail's curve leaves room. Every other one of a side stands as far from its plate, the top one's
        // off the rail's curve there, so that the side's challenges stand in one line.
        readonly property bool inCorner: seat.atTop && seat.isReserved
        readonly property real apart: inCorner ? 92 : seat.atBottom && seat.isReserved ? 142 : 12

        x: seat.isHead ? (seat.isReserved && !seat.marksInLine ? 189 : seat.width / 2 + seat.pictureSize / 2 + 8)
            : seat.inward > 0 ? seat.width + apart : -width - apart
        y: seat.isHead ? (!seat.isReserved ? 1 : seat.marksInLine ? 11 : 143) : inCorner ? 35 : seat.atBottom ? -6
            : seat.height - height - (seat.atTop ? 1 : 5)
    }

    // The three rows of the hand, the back row lowest. A side seat's lies in the column between its plate and the
    // pair area, a clear space from both, so that every seat may show its hand at once and each reads as its own:
    // just below its result, in two rows, the middle and the front hand together behind the back hand, each showing
    // its cards' corners, so that the four hands of a side and their results fit on the cloth; the bottom one a
    // little further in, off the rail's curve below it. Its "reserved", which stands in that column at the betting
    // time, lies over it. A player banker's lies over the Player hand's place, clear of the shoe, which a seat's hand
    // clears, away from its "reserved"; the hands' titles give way to it meanwhile.
    ArrangementPlaces {
        id: hand

        cx: seat.isHead ? -222 : seat.inward * (seat.sideRow === 3 ? 166 : seat.atTop ? 140 : 146)
        cy: seat.isHead ? 96 - seat.cy : seat.atTop ? -47 : 32 * seat.sideRow - 79
        scale: seat.isHead ? 0.56 : 0.49
        rowPitch: seat.isHead ? 58 : 28
        twoRows: !seat.isHead
    }
}
