pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// Both kinds of Baccarat room. The hands lie at the top, the five areas across the middle and the shoe's history
// below them; the seats stand at the sides, and a player banker at the top.
FamilyTable {
    id: table

    // Set by the code: 9 with a player banker at seat 0, else 8.
    property int seatCount: 9

    cloth: "red"
    // The seats' bubbles lie over the bet areas and the history, as the seats do, and under the chips.
    remarksZ: 6
    designs: ["purple", "red", "blue", "teal", "green", "slate"]
    feltWidth: 1240
    feltHeight: 590
    feltY: -4
    logoY: 30
    showsLogo: false
    // The last round's hands and the closed cards lie open through the betting time: in both rooms the countdown
    // stands in the middle of the felt, below the closed cards at the head (and a player banker's plate), between the
    // hands and above the areas, a little smaller, where it reads as the round's and not as either hand's: the winner
    // takes that room only once the betting is over and the countdown has gone.
    timerX: 0
    timerY: 64
    timerScale: 0.75

    // Four seats down each side, between the top bar (76) and the bottom band (88), 12 apart from both and from each
    // other: the 556 between them hold four seats of 124 (a smaller picture than at the other tables, over the same
    // plate), so that each name and balance reads as its own. A player banker sits at the head of the table, clear of
    // the hands and across from the shoe.
    readonly property bool hasBanker: seatCount === 9
    // The shoe, with the last round's black card standing up out of it, lies on the felt at the head of the table,
    // clear of the hands' titles and of the timer above it. A player banker sits there, its result on the Banker
    // hand's side and its "reserved" and challenge under it: the shoe then lies on the Player hand's side, between
    // that hand's points and the banker's crown and plate, under the closed card that waits by it and above the
    // round's winner, a clear space from each, and smaller than in the other room to leave them that room.
    readonly property point shoePlace: hasBanker ? Qt.point(-118, 139.5) : Qt.point(0, 160)
    // Where the side seats stand: the top one's centre, and how far each of the others lies below the one above it.
    readonly property real sideX: 554
    readonly property real topSeatY: 210
    readonly property real seatPitch: 136

    // The two pair areas, which show no total, are narrower than the three between them, but as wide as a stake of
    // 10,500,000 needs to stay inside their border; the three hold such a total beside its chip. Outside them a column
    // stays free on each side for a side seat's result, its winner's ribbon beside the amount, towards the felt. The
    // five stand 6 apart.
    readonly property real pairAreaWidth: 122
    readonly property real middleAreaWidth: 136
    readonly property real sideAreaX: middleAreaWidth + 6
    readonly property real pairAreaX: sideAreaX + (middleAreaWidth + pairAreaWidth) / 2 + 6
    // The three totals share one size: the body's while each of them fits its area at it, else the least.
    readonly property int totalSize: playerArea.totalFitsLarge && tieArea.totalFitsLarge && bankerArea.totalFitsLarge
        ? Theme.fontBody : Theme.fontSmall

    // The side seats take the two columns by turns, from the top down, so that a table filled from the first seat on
    // stays balanced: the first on the right, the next on the left, and so on.
    component SideSeat: BaccaratSeat {
        // This seat's turn in taking the side columns, counted without the banker.
        required property int turn

        sideRow: Math.floor(turn / 2)
        cx: turn % 2 === 0 ? table.sideX : -table.sideX
        cy: table.topSeatY - table.seatPitch * sideRow
    }
    // A player banker sits at the head of the table, between the columns' slots, its result beside its picture
    // under the top bar, and its plate high enough to leave the closed cards a clear space above the areas.
    BaccaratSeat {
        id: head

        objectName: "seat0"
        cx: table.hasBanker ? 0 : table.sideX
        cy: table.hasBanker ? 181 : table.topSeatY
        cornerTaken: table.hasBanker && beside.isReserved
    }
    SideSeat { id: beside; objectName: "seat1"; turn: table.hasBanker ? 0 : 1 }
    SideSeat { objectName: "seat2"; turn: table.hasBanker ? 1 : 2 }
    SideSeat { objectName: "seat3"; turn: table.hasBanker ? 2 : 3 }
    SideSeat { objectName: "seat4"; turn: table.hasBanker ? 3 : 4 }
    SideSeat { objectName: "seat5"; turn: table.hasBanker ? 4 : 5 }
    SideSeat { objectName: "seat6"; turn: table.hasBanker ? 5 : 6 }
    SideSeat { objectName: "seat7"; turn: table.hasBanker ? 6 : 7 }
    SideSeat { objectName: "seat8"; turn: 7 }

    // The closed cards wait lying sideways between the hands, in the middle of the room between a player banker's
    // plate and the areas, a clear space from each. The hands and their titles stand low, so that a player banker's
    // result has a clear space between the top bar and the Banker title, and the top seats' "reserved" and their
    // results over an open hand of thirteen stand on the cloth above the titles.
    ShoeHands {
        id: hands

        // The closed cards wait at the head of the table, so that the room between the hands stays free for the
        // round's winner: without a player banker lying sideways, one each side of the shoe. Beside a player banker
        // one each side of its plate: the left one lying sideways above the shoe, on the cloth a clear space below
        // the rail's gold edge and beside the Player hand's points and the crown, the right one standing up below
        // the banker's result and challenge, clear of the Banker title.
        middleY: table.hasBanker ? 218 : 152
        middleX: table.hasBanker ? 121 : 92
        middleRotation: 90
        rightMiddleY: table.hasBanker ? 143 : middleY
        rightMiddleX: table.hasBanker ? 116 : middleX
        rightMiddleRotation: table.hasBanker ? 0 : middleRotation
        // The hands stand far enough apart for the winner's ribbon between them, their cards tucked together as a
        // hand is held, so that the top seats' remarks still keep clear of them.
        cardSpacing: -20
        threeCardSpacing: -40
        rowX: 250
        rowY: 91
        titleY: 170
        // Beside a player banker the Player title stands a little out from over its hand, so that the shoe keeps a
        // clear space from its points, and the Banker title a little in, clear of the top right seat's result; in
        // the other room both stand a little in, clear of the top seats' results.
        titleShift: table.hasBanker ? -8 : -22
        bankerTitleShift: table.hasBanker ? -20 : -22
        // A player banker's hand of thirteen lies where the Player hand lies, which its reveal has cleared: the titles
        // of the empty hands then give way, so that the banker's cards read as its own, not as the Player hand.
        titlesAlways: !(table.hasBanker && head.handOpen)
    }

    // Beside a player banker it keeps to the room between the Player hand's points and the crown, smaller than in
    // the other room, its black card as large.
    Shoe {
        cx: table.shoePlace.x
        cy: table.shoePlace.y
        width: table.hasBanker ? 56 : 72
        rotation: table.hasBanker ? 0 : -12
    }

    BetArea {
        x: table.width / 2 - table.pairAreaX - width / 2
        y: table.height / 2 + 50 - height / 2
        width: table.pairAreaWidth
        objectName: "playerPairArea"
        titleLines: 2
        title: qsTr("^bac_player_pair")
        odds: "11 : 1"
        tint: Theme.info
        stackName: "playerPairCoinStack"
        isOpen: betting.visible
    }
    BetArea {
        id: playerArea

        x: table.width / 2 - table.sideAreaX - width / 2
        y: table.height / 2 + 50 - height / 2
        width: table.middleAreaWidth
        objectName: "playerArea"
        title: qsTr("^bac_player")
        odds: "1 : 1"
        tint: Theme.info
        stackName: "playerCoinStack"
        totalName: "totalPlayerBet"
        totalSize: table.totalSize
        isOpen: betting.visible
    }
    BetArea {
        id: tieArea

        x: table.width / 2 - width / 2
        y: table.height / 2 + 50 - height / 2
        width: table.middleAreaWidth
        objectName: "tieArea"
        title: qsTr("^bac_tie")
        odds: "8 : 1"
        tint: Theme.positive
        stackName: "tieCoinStack"
        totalName: "totalTieBet"
        totalSize: table.totalSize
        isOpen: betting.visible
    }
    BetArea {
        id: bankerArea

        x: table.width / 2 + table.sideAreaX - width / 2
        y: table.height / 2 + 50 - height / 2
        width: table.middleAreaWidth
        objectName: "bankerArea"
        title: qsTr("^bac_banker")
        odds: "0.95 : 1"
        tint: Theme.danger
        stackName: "bankerCoinStack"
        totalName: "totalBankerBet"
        totalSize: table.totalSize
        isOpen: betting.visible
    }
    BetArea {
        x: table.width / 2 + table.pairAreaX - width / 2
        y: table.height / 2 + 50 - height / 2
        width: table.pairAreaWidth
        objectName: "bankerPairArea"
        titleLines: 2
        title: qsTr("^bac_banker_pair")
        odds: "11 : 1"
        tint: Theme.danger
        stackName: "bankerPairCoinStack"
        isOpen: betting.visible
    }

    // Between the areas and the bottom band, apart from both; the peek takes its place while it is open.
    HistoryPanel { objectName: "historyPanel"; cx: 0; cy: -197; visible: !betting.visible && !peek.visible }
    BettingChips { id: betting; anchors.fill: table.screenArea; z: 10 }

    Item { objectName: "tableLayer"; anchors.fill: parent; z: 30 }
    Template {
        objectName: "cardTemplate"

        TableCard {}
    }
    Template {
        objectName: "closedCardTemplate"

        // A little smaller than the hands' cards, so that lying sideways at the head it keeps clear of the shoe and
        // the hands' titles; smaller still beside a player banker's plate, between its challenge and the winner.
        Picture {
            objectName: "ClosedCard"
            width: table.hasBanker ? 44 : 60
            height: width * 1.4
            name: "cards/card_back"
        }
    }

    // In the history's place, below the hands and the areas, so that it hides neither; it grows about its middle for
    // the cards that lie side by side on a narrower screen.
    PeekPanel {
        id: peek

        z: 44
        cy: -202
        width: textX + 326
        height: 140
        sideways: true
        cardWidth: 90
        bandBottom: table.screenBottom
    }

    // The shoe's banners stand in the middle of the bottom band, below the history whose rounds they close, or, while
    // the bets are taken and the history is put away, in its place, low enough to keep clear of the bottom seats'
    // challenges beside the pair areas and clear of the chips in the band.
    ShoeBanners {
        id: shoeBanners

        table: table
        betting: betting.visible
        bettingY: 576
        // While the bets are taken the row lies under the seats, so that nothing of it stands over the bottom seats'
        // challenges, which may be tapped then.
        z: betting.visible ? 4 : 46
    }

    // The round's winner stands on the felt between the two hands, which keep that room free for it, below the closed
    // cards that wait at the head and above the areas, apart from each: it hides no card, no point, no area and no
    // seat, and reads as the round's, in the middle of the felt where the play is. Its tails end a clear space short
    // of hands of three, a long name taking a smaller type. The players' room's hands leave it a little more width, so
    // that a name of four short words still reads on one line there. Under a player banker's plate it stands lower,
    // where the countdown stood through the betting, and a little shallower, the closed cards and the shoe beside the
    // plate above it.
    Place {
        id: winners

        objectName: "winnerPlace"
        z: 46
        cy: table.hasBanker ? 65 : 75
        width: table.hasBanker ? 290 : 310
        // A little deeper than a ribbon's usual, for a long name of the winner on two lines.
        height: table.hasBanker ? 67 : 72

        component WinBanner: Banner {
            width: winners.width
            height: winners.height
            lines: 2
            visible: false
            radiant: true
            // The rays keep to the ribbon's own height, off the cards on both sides.
            raysHeight: height
        }
        WinBanner { objectName: "winObject0"; text: qsTr("^bac_player_wins") }
        WinBanner { objectName: "winObject1"; text: qsTr("^bac_player_wins_pair") }
        WinBanner { objectName: "winObject2"; text: qsTr("^bac_banker_wins") }
        WinBanner { objectName: "winObject3"; text: qsTr("^bac_banker_wins_pair") }
        WinBanner { objectName: "winObject4"; text: qsTr("^bac_tie_wins") }
    }
}
