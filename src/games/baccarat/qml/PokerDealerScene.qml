pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The Poker Dealer table: the dealer at the top, three seats down each side, five cards in the middle.
FamilyTable {
    id: table

    cloth: "blue"
    designs: ["teal", "blue", "green", "purple", "red", "slate"]
    feltWidth: 1240
    feltHeight: 590
    feltY: -4
    showsLogo: false
    // On the cloth beside the dealer's plate, towards the top right corner: a clear space below the dealer's challenge
    // and above its result, short of the top right seat's bet and remarks, and well below the rail's gold edge and the
    // top bar. It does not move while it counts, before the community cards are dealt as after; a little smaller than
    // at the seat tables, its digits still well above the least height.
    timerX: 137
    timerY: 166
    timerScale: 0.66
    roomNotes: [
        RoomLine {
            objectName: "gameIdText"
            width: Math.min(implicitWidth, table.roomLinesWidth - x)
            visible: false
        }
    ]

    PokerDealerSeat {
        objectName: "seat0"
        cx: 0
        cy: 222
        peekOpen: peek.visible
        ownCardsAtTheTopLeft: topLeft.atTopCorner
    }
    PokerDealerSeat {
        id: topRight

        objectName: "seat1"
        cx: 554
        cy: 182
        peekOpen: peek.visible
        aboveALiftedSeat: lowestRight.ownSeatAtBottom
    }
    // The middle seat of a side stands a little higher while the player sits below it, so that the player's own large
    // cards there keep plainly nearer their own plate; it keeps that place through the result, when they take the
    // others' size, rather than moving under the player's eyes.
    PokerDealerSeat {
        objectName: "seat2"
        cx: 554
        cy: lifted ? liftedBy - 24 : -24
        lifted: lowestRight.ownSeatAtBottom
        aboveHandShown: topRight.rankShown
        peekOpen: peek.visible
    }
    PokerDealerSeat { id: lowestRight; objectName: "seat3"; cx: 554; cy: -199; peekOpen: peek.visible }
    PokerDealerSeat { id: lowestLeft; objectName: "seat4"; cx: -554; cy: -199; peekOpen: peek.visible }
    PokerDealerSeat {
        objectName: "seat5"
        cx: -554
        cy: lifted ? liftedBy - 24 : -24
        lifted: lowestLeft.ownSeatAtBottom
        aboveHandShown: topLeft.rankShown
        peekOpen: peek.visible
    }
    PokerDealerSeat {
        id: topLeft

        objectName: "seat6"
        cx: -554
        cy: 182
        peekOpen: peek.visible
        aboveALiftedSeat: lowestLeft.ownSeatAtBottom
    }

    // A little below the middle, so that the dealer's cards keep apart from both its plate and the board; no wider
    // than leaves every seat's bet apart from it.
    Place {
        id: board

        objectName: "communityPlace"
        cx: 0
        cy: -17
        width: 460
        height: 136

        // The frame marks where the board lies while it holds cards; an empty one through the bets would read as a
        // place still to be filled.
        Rectangle {
            objectName: "boardFrame"
            anchors.fill: parent
            visible: community.children.length > 0
            radius: Theme.radius
            color: Qt.rgba(0, 0, 0, 0.18)
            border { width: 2; color: Qt.rgba(1, 1, 1, 0.25) }
        }
        Row {
            id: community

            objectName: "communityCardParent"
            anchors.centerIn: parent
            height: 118
            spacing: 5
        }
    }

    // The rows of a table that a newcomer may find, below the community cards.
    ShoeHands { rowY: board.cy - 173; titleY: board.cy - 92; titlesAlways: false }

    // Between the top left seat's bet, or the player's large cards there, and the dealer's crown, well apart from both,
    // and on the cloth, below the rail's line.
    Shoe {
        cx: -157
        cy: 190
        width: 80
    }

    BonusPanel { z: 12; isOpen: betting.visible }
    BettingChips {
        id: betting

        anchors.fill: table.screenArea
        z: 10
        coinCount: 17
        colours: ["white", "red", "blue", "green", "black", "purple"]
        showsTotal: true
        repeats: true
    }

    Item { objectName: "tableLayer"; anchors.fill: parent; z: 30 }
    Template {
        objectName: "cardTemplate"

        TableCard {}
    }
    Template {
        objectName: "closedCardTemplate"

        Picture { objectName: "flyingCard"; width: 84; height: 118; name: "cards/card_back" }
    }

    // Below the community cards, between the lowest seats' bets and above the bottom band, apart from all of them, so
    // that the whole table stays in sight. A tap on the back card only tells the server here, so the hint speaks of
    // the drag alone.
    PeekPanel {
        id: peek

        z: 44
        rowName: "peekingCardParent"
        sideways: true
        width: 440
        height: 168
        cardWidth: 110
        cy: board.cy - 160
        hint: qsTr("^pd_peek_hint")
        bandBottom: table.screenBottom
        buttonWidth: 180
    }
    BonusWin { z: 48; bandBottom: table.screenBottom }

    // While the bets are taken, between the dealer and the empty community cards' place, right of the shoe and
    // clear of the countdown in the middle.
    ShoeBanners {
        table: table
        betting: betting.visible
        bettingX: table.width / 2 + 44
        bettingY: 270
    }
}
