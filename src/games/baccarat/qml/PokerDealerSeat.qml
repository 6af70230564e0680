pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// A Poker Dealer seat: its bet as chips and its two cards lie on the felt towards the middle.
FamilySeat {
    id: seat

    // The dealer's seat, from the middle of the canvas: paid chips come from beside its cards and lost ones go there.
    property real dealerX: 0
    property real dealerY: 222
    // The dealer's place, at the head of the table.
    readonly property bool isDealersPlace: cx === 0
    readonly property real feltX: isDealersPlace ? 0 : inward * 140
    readonly property real feltY: isDealersPlace ? -112 : 0
    // Set by the code on the player's own seat, whose two cards are drawn at the own hand's size, fanned so
    // that they keep between the bet and the plate. The dealer's place has no room for them between its plate and the
    // community cards.
    property bool holdsOwnHand: false
    // The peek is open, where the player's own cards are drawn alone.
    property bool peekOpen: false
    readonly property bool largeCards: holdsOwnHand && !isDealersPlace
    // At a top corner the dealer's plate stands nearly as near as the seat's own, and the next seat's close below:
    // there the bet lies between the plate and the cards, so that both read as this seat's, the cards further in.
    readonly property bool atTop: !isDealersPlace && cy > 100
    readonly property bool atTopCorner: largeCards && atTop
    // The middle seats of the sides, whose bet keeps a little higher, away from the seat below.
    readonly property bool atSide: !isDealersPlace && !atTop && cy > -100
    // The lowest seats, whose bet keeps higher still, on the cloth above the felt's gold edge.
    readonly property bool atBottom: !isDealersPlace && !atTop && !atSide
    // At a lowest seat, where the cloth's rounded end rises under the plate's side, the own cards are a little smaller,
    // still larger than the others', so that they lie on the cloth beside the plate.
    readonly property bool ownAtBottom: largeCards && atBottom
    // The player sits at a lowest seat, whose large cards need the room under the middle seat above it for as long as
    // the player may hold them there.
    readonly property bool ownSeatAtBottom: isOwn && atBottom
    // How much higher a middle seat stands over the player's lowest seat.
    readonly property real liftedBy: 24
    property bool lifted: false
    readonly property real cardWidth: ownAtBottom ? 72 : largeCards ? 90 : 60
    readonly property real cardHeight: cardWidth * 1.4
    // The cards keep 12 from the plate, and the bet beside them as far; at a top corner 8 beyond the bet.
    // The dealer's overlap and lie a little left of its plate's middle, so that the hand's name beside them ends a
    // clear space short of a top corner's name, which lies level with it.
    // The lowest seats' small cards, where the cloth's rounded end curves up under the plate's side, lie further in,
    // overlapping, half of the first in sight, ending 8 short of the peek; their bet lies between them and the plate.
    readonly property bool atBottomRow: atBottom && !largeCards
    readonly property real cardsX: atTopCorner ? inward * 256 : ownAtBottom ? inward * 169 : largeCards ? inward * 156
        : isDealersPlace ? -8 : atBottomRow ? inward * 281 : feltX
    // Where the cards end, from the seat's middle. The own large cards end a little lower, so that the winner's ribbon
    // above the plate keeps off them, and at a top corner they begin as low as the others' there, off the rail's curve;
    // the hand's name below them still ends short of the next seat's result. The dealer's end 8 above the board, and
    // begin 8 below its plate. The others' small cards at a top corner begin low enough for their outer corner to
    // lie on the cloth below its rounded end; at the lowest seats the cards stand level with the picture, so that
    // the hand's name below them ends above the cloth's bottom edge. The own there end low beside the plate, on the
    // cloth, with the hand's name beside them towards the felt and the bet above it.
    // A middle seat's cards lie low enough under its result for the result to stand plainly nearer them than the hand's
    // name of the top corner above. A middle seat that stands higher over the player's lowest seat lays its cards there
    // while the player's large ones lie below them; at the result, when those take the others' size, it lays them where
    // every middle seat does, under its result.
    readonly property real cardsBottom: isDealersPlace ? 51 : atTopCorner ? 84 : ownAtBottom ? 14 : largeCards ? 48
        : atTop ? 76 : atBottomRow ? -10 : lifted && showsResult ? 46 + liftedBy : 46
    readonly property real cardsWidth: 2 * cardWidth + cardSpacing
    readonly property real cardSpacing: ownAtBottom ? -32 : largeCards ? -40 : isDealersPlace ? -20
        : atBottomRow ? -30 : 4
    // A bet's middle, from the seat's middle, towards the felt. The own large cards push it towards the felt, short
    // of the community cards, and at a lower seat short of the peek below them; at the lowest seats it lies between
    // the plate and the cards.
    // While a lowest seat's challenge stands in the bet's place, during the bets, the bet lies further in and lower,
    // in the cards' place, which stays empty until the deal, low enough to stand plainly nearer its own plate than the
    // middle seat's above, with its remarks in two wide lines below it; beyond its "reserved" too while that stands
    // beside the challenge, and lower still, just above the cloth's edge, since so far in it would otherwise stand
    // nearly as near the middle seat's plate; the remarks' lines are then narrower, ending short of it.
    // At a top corner, below its "reserved", the bet keeps a little nearer its plate and higher, plainly further from
    // the middle seat's plate below.
    readonly property bool betAside: atBottomRow && challenge.visible
    readonly property bool statusBesideChallenge: atBottom && challenge.visible
    readonly property bool betBeyondStatus: betAside && statusShown
    readonly property real betAsideDrop: betBeyondStatus ? 53 : 27
    readonly property real betX: isDealersPlace ? 150 : atTopCorner ? 132 : largeCards ? 280
        : betAside ? (statusShown ? statusShift + 238 : 240) : atBottomRow ? besidePlateBetX
        : betBelowStatus ? 240 : 250
    // Where the bet lay beside the challenge, from which it glides back beside the plate when the bets close and the
    // challenge goes: only where it is drawn moves, for a moment, and nothing shows or goes later for it.
    readonly property real besidePlateBetX: 140
    property real betAsideX: 0
    onBetXChanged: {
        if (betAside)
            betAsideX = betX
    }
    // How much lower it lay there, which the glide starts from too.
    property real betAsideDropped: 0
    onBetAsideDropChanged: {
        if (betAside)
            betAsideDropped = betAsideDrop
    }
    onBetAsideChanged: {
        if (betAside)
            betAsideDropped = betAsideDrop
        else if (atBottomRow && betAsideX > 0)
            betGlide.restart()
    }
    // At a top corner "reserved" stands above where the bet's chips pile up: while it shows, the bet lies below it.
    readonly property bool betBelowStatus: atTop && !largeCards && statusShown
    // Set by the scene on a top corner: the middle seat below it stands higher, over the player's lowest seat. Below
    // the "reserved" the bet then lies lower, its amount over its chips' foot, so that it ends well above that seat's
    // picture.
    property bool aboveALiftedSeat: false
    readonly property bool betShortBelowStatus: betBelowStatus && aboveALiftedSeat

    // Every result reads as its own seat's, where no other plate is near (see the result's places below): a middle
    // seat's beside its plate, from the empty corner beside the picture on, just over its cards, its wreath further
    // in, short of the community cards. The two lines of "reserved" reach down beside the picture, above the seat's
    // cards, at a top corner lower and further in, on the felt below the rail and clear of the picture; the dealer's
    // lie under its plate, in its cards' place.
    // The dealer's plate stands close under the top bar: its crown keeps a clear space below the bar's band.
    bankerMarkLowered: isDealersPlace ? 14 : 0
    // The side seats stand three in a column, with the large cards of a top corner between the upper two.
    pictureSize: isDealersPlace ? 88 : 72
    statusY: isDealersPlace ? 62 : -36
    // At a top corner, where the cloth's rounded end lies under the slot beside the picture, the result and its
    // wreath lie above the seat's cards instead, from the rail's curve towards the felt, short of the
    // shoe; the dealer's beside its cards, above its hand's name, clear of the top right corner's row. At the lowest
    // seats it begins a little nearer the picture, so that the wreath beside it ends short of the cards.
    // A middle seat that stands higher over the player's lowest seat keeps its result where every middle seat's lies.
    resultY: isDealersPlace ? 153 : atTop ? 9 : atBottom ? -2 : lifted ? liftedBy - 17 : -17
    resultShift: isDealersPlace ? -28 : atTop ? 106 : atBottom ? 8 : 0
    resultWidth: isDealersPlace ? 164 : 144
    // Every win bears one sign at this table: the ribbon's short form, a wreath, right beside the amount, however short
    // or wide, so that it reads as its own seat's wherever the seat's result lies.
    ribbonMark: true
    ribbonWidth: 36
    slotBeside: true
    // A middle seat's slot reaches further into the plate's corner, so that its wreath beside the widest amount still
    // ends a clear space short of the community cards.
    slotInset: isDealersPlace ? 0 : atSide ? 42 : atBottom ? 36 : 30
    // The dealer's under its plate, in its cards' place, which is empty while the bets are taken, well apart from
    // the seats beside it; at the lowest seats lower, and level with the challenge while it shows beside the plate; at
    // a top corner low enough to start below the seat's remarks above it.
    statusTop: isDealersPlace ? height + 8 : atTop ? 10 : atBottom ? (statusBesideChallenge ? -16 : -27) : -36
    // The slot beside the plate starts 30 within it: the status keeps a clear space beside the picture. At a top
    // corner it lies further in, past the challenge beside the name, where the cloth's rounded end reaches under its
    // outer corner; at the lowest seats past the bet, or 12 past the challenge while that shows in the bet's place; at
    // the middle seats past the inner end of the seat's remarks above the plate.
    statusShift: isDealersPlace ? -(width / 2 + 4 + resultWidth / 2) : atTop ? 104 : atSide ? 43
        : atBottom ? (statusBesideChallenge ? challenge.width + 46 : 178) : 0

    // What the seat's player says stands where nothing of any seat lies at that moment of the round, in lines wide
    // enough to hold a remark of forty letters whole. The dealer's below its plate on the side of the shoe, between the
    // top left corner's things and its own cards. A top corner's beside its picture, towards the felt, under the top
    // bar and above the seat's cards; while its result or its "reserved" lies there, or the player's own bet, in two
    // wider lines above them. A middle seat's in the room between its picture and the plate above it, low enough to
    // keep off its result: in two wide lines while nothing lies beside that room, in three narrower ones beside the
    // picture above once the seat above shows its hand's name, or this seat its result or its "reserved"; while it
    // stands higher over the player's lowest seat, in the room under its plate instead. A lowest seat's beside its
    // plate, towards the felt, below its cards and its bet, past its challenge; once its hand's name lies there, under
    // that, in two wider lines.

    // Set by the scene: the seat above in the column shows its hand's name.
    property bool aboveHandShown: false
    // Set by the scene on the dealer's seat: the player sits at the top left corner, whose large cards reach in
    // towards the dealer's remarks below its plate. Those then take four narrower lines, which still hold a remark of
    // forty letters whole and end a gap short of the cards.
    property bool ownCardsAtTheTopLeft: false
    readonly property bool chatBesideOwnCards: isDealersPlace && ownCardsAtTheTopLeft
    readonly property bool rankShown: handRank.visible
    // The player's own cards lie beside the plate of a lowest seat now, low on the cloth.
    readonly property bool ownCardsHere: ownAtBottom && !peekOpen && cardRow.children.length > 0
    readonly property bool chatOverTheSlot: atTop && (showsResult || statusShown || largeCards)
    readonly property bool chatNarrowAbove: atSide && !lifted && (aboveHandShown || showsResult || statusShown)
    readonly property bool chatInTwoLines: chatOverTheSlot || atSide && !lifted && !chatNarrowAbove
        || atBottom && (rankShown || statusBesideChallenge)
    // Under the plate of a middle seat that stands higher, at the result, where its cards and its hand's name lie
    // beside that room, the three lines are narrower, with little room at their ends, so that they start a gap past
    // both and still hold a remark of forty letters whole, above the result of the player's seat below.
    readonly property bool chatUnderLiftedResult: atSide && lifted && showsResult
    // How far the hand's name under the cards of a side seat keeps from the plate: further while those remarks lie
    // beside it.
    readonly property real rankApart: chatUnderLiftedResult ? 14 : 8
    chatPlaced: true
    chatPlacedCentred: atSide
    // In three narrower lines a middle seat's stands a little outward, as far as the canvas's edge leaves room, so
    // that it ends a gap short of the top corner's cards above it.
    chatPlacedShift: chatNarrowAbove ? -inward * 6 : 0
    chatPlacedPointsUp: lifted
    chatPlacedReach: 636
    chatPlacedSide: isDealersPlace ? -1 : inward
    chatPlacedNear: isDealersPlace || atBottom ? width / 2 + 4 : pictureSize / 2 + 12
    chatPlacedY: isDealersPlace ? height + 3 : atTop ? 78 - y : atSide ? (lifted ? height + 4 : -15)
        : rankShown || statusBesideChallenge ? (ownAtBottom ? 103 : 91) : (ownCardsHere ? 81 : 66)
    chatLines: chatInTwoLines ? 2 : chatBesideOwnCards ? 4 : 3
    // A lowest seat's two lines keep off the peek while it is open, and off its bet beyond its "reserved".
    chatWidth: chatOverTheSlot ? 290 : chatInTwoLines ? (atSide ? 286 : peekOpen || betBeyondStatus ? 250 : 300)
        : chatBesideOwnCards ? 146 : chatUnderLiftedResult ? 162 : isDealersPlace || atSide && !lifted ? 164 : 184
    chatLineSpacing: isDealersPlace && !chatBesideOwnCards ? 23 : 21
    chatPadding: isDealersPlace ? 3 : chatNarrowAbove || chatOverTheSlot ? 0 : 2
    chatSidePadding: chatUnderLiftedResult ? 3 : isDealersPlace || atSide && !lifted ? 4 : 6

    // Beside the name, towards the felt, where the seat's cards lie only once the betting is over, a clear space from
    // every "reserved": at a top corner a little lower, below the one above it; at the lowest seats, where the rail's
    // curve rises beside the name, above the plate's inner corner, on the cloth, a gap above the plate and plainly
    // further below the seat above, in the bet's place, the bet further in meanwhile; the dealer's on its picture's
    // other side from the crown, beside the plate, below the cloth's top edge and a clear space above the countdown.
    SeatChallenge {
        id: challenge

        x: seat.isDealersPlace ? seat.width + 8 : seat.inward > 0 ? seat.width + 4 : -width - 4
        y: seat.isDealersPlace ? 48 : seat.height - height - (seat.atBottom ? 79 : seat.atTop ? -1 : 5)
    }

    // The seat's hand and its name; while the peek is open the player's own are drawn there alone.
    Item {
        anchors.fill: parent
        visible: !(seat.holdsOwnHand && seat.peekOpen)

        // Large cards grow upwards from the bottom edge of the small ones, so that the rank below them keeps its
        // place.
        Row {
            id: cardRow

            objectName: "CardParent"
            x: seat.width / 2 + seat.cardsX - width / 2
            y: seat.height / 2 - seat.feltY + seat.cardsBottom - height
            height: seat.cardHeight
            // More than half of the first large card stays in sight, and two thirds of the dealer's first.
            spacing: seat.cardSpacing
        }
        // Beside the dealer's cards, which lie above the middle, level with their lower half, below the large cards of
        // a top corner; below the others', and never over the seat's plate.
        Badge {
            id: handRank

            readonly property real underCards: seat.width / 2 + seat.cardsX - width / 2
            // At a top corner under the cards and the bet, ending where the bet ends, short of the plate.
            readonly property real underBet: seat.width / 2 + seat.inward * 86 - (seat.inward > 0 ? 0 : width)
            // At the lowest seats ending where the cards end, towards the felt, clear of the rail's curve.
            readonly property real endingWithCards: seat.width / 2 + seat.cardsX + seat.inward * seat.cardsWidth / 2
                - (seat.inward > 0 ? width : 0)
            // The own cards at a lowest seat: beside them towards the felt, under the bet, off the rail.
            readonly property real besideCards: seat.width / 2 + seat.cardsX
                + seat.inward * (seat.cardsWidth / 2 + 8) - (seat.inward > 0 ? 0 : width)

            objectName: "handRankObject"
            x: seat.isDealersPlace ? seat.width / 2 + 50 : seat.atTopCorner ? underBet
                : seat.ownAtBottom ? besideCards : seat.atBottomRow ? endingWithCards
                : seat.inward > 0 ? Math.max(seat.width + seat.rankApart, underCards)
                : Math.min(-width - seat.rankApart, underCards)
            y: seat.height / 2 - seat.feltY
                + (seat.isDealersPlace ? 16 : seat.cardsBottom + (seat.ownAtBottom ? -10 : 2))
            visible: false
            maximumWidth: 220
            kind: Badge.Gold
            captionName: "handRankText"
        }
    }
    CoinStack {
        objectName: "coinStack"
        // At a top corner it lies 12 from the plate, as high as the cards, and narrower, so that its amount keeps 8
        // from them; at the lowest seats its amount ends 6 above the cards' foot, clear of the hand's name below, and 9
        // below it while it lies further in, beside the seat's challenge.
        x: seat.width / 2 + (seat.isDealersPlace ? seat.betX : seat.inward * seat.betX) - width / 2
        // Below a top corner's "reserved" over a higher middle seat, 6 below the box of its two lines.
        y: seat.betShortBelowStatus ? seat.statusTop + 70 : seat.atTopCorner ? seat.height / 2 + seat.cardsBottom - 126
            : seat.height / 2 + (seat.isDealersPlace ? 18 : seat.atSide ? -6 : seat.atBottomRow
                ? seat.cardsBottom - 6 - height / 2 + (seat.betAside ? seat.betAsideDrop : 0) : seat.ownAtBottom ? -42
                : seat.atBottom ? -12 : seat.betBelowStatus ? 46 : 6) - height / 2
        width: seat.atTopCorner ? 72 : 100
        height: seat.atTopCorner ? 64 : seat.betShortBelowStatus ? 46 : seat.betBelowStatus ? 80 : 92
        amountOver: seat.betShortBelowStatus
        transform: Translate {
            id: betGlideShift
        }

        ParallelAnimation {
            id: betGlide

            NumberAnimation {
                target: betGlideShift
                property: "x"
                from: seat.inward * (seat.betAsideX - seat.besidePlateBetX)
                to: 0
                duration: 240
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: betGlideShift
                property: "y"
                from: seat.betAsideDropped
                to: 0
                duration: 240
                easing.type: Easing.OutCubic
            }
        }
    }
    // Below the card shoe and left of the dealer's cards, so that no chip comes from or lands on either: low enough
    // that the top left seat's chips pass under the shoe.
    Item {
        objectName: "dealerPosition"
        x: seat.width / 2 + seat.dealerX - seat.cx - 100
        y: seat.height / 2 - (seat.dealerY - seat.cy) + 140
    }

    Template {
        objectName: "cardTemplate"

        TableCard {
            width: seat.cardWidth
            height: seat.cardHeight
        }
    }
    Template {
        objectName: "closedCardTemplate"

        Picture {
            objectName: "ClosedCard"
            width: seat.cardWidth
            height: seat.cardHeight
            name: "cards/card_back"
        }
    }
    Template {
        objectName: "flyingChipTemplate"

        Picture { objectName: "flyingChip"; width: 30; height: 30; name: "chips/red" }
    }
}
