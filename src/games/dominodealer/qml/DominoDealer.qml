pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.DominoTable

// The banker domino tables: eight seats round a green felt, the player's two tiles at the bottom and the chips below.
DominoFrame {
    id: table

    // What a seat is dealt, and how the player's own are drawn: two tiles here, three cards at Three Card Poker.
    property int slots: 2
    property real slotWidth: 34
    property real slotHeight: 68
    property real slotGap: 3
    property real ownWidth: 62
    property real ownHeight: 124
    // The width of the peek's grips beside the own hand.
    property real peekGrip: 34
    property real ownGap: 14
    // Where the own hand's foot stands: 12 over the cloth's edge, which lies 256 under the canvas's middle.
    property real ownFoot: -244
    property string ownBack: "tiles/back"
    // The show button names what the player lays open.
    property string showText: qsTr("^show_tiles")
    readonly property real handWidth: slots * (ownWidth + ownGap) - ownGap
    // How far right of the canvas's middle the own hand's middle stands, and once it lies open at the others' size,
    // where the lowest row's two bubbles past their columns have the room they need on either side of it.
    property real ownHandX: 0
    property real ownOpenX: -40
    readonly property real handX: ownHandOpen ? ownOpenX : ownHandX
    // How far under the top of a seat's row its tiles or cards lie: room for the total over two tiles; and how far
    // under them the hand's name stands.
    property real cardsTop: 28
    property real rankGap: 2
    // How far under a bet's foot its amount stands: wholly under the lowest chip, which is often the only one.
    property real pileAmountY: 17
    // How far under the plate's top a seat's status stands, and how tall its won or lost amount is, right under it:
    // in the top row 13 under the cloth's edge, so that its pill and the winner's band do not read as lying on it,
    // and 10 over the hand's name that may run under the column.
    property real statusTop: 8
    // How far under the plate's top a bet's pile has its foot: in the middle of the status and amount that stand over
    // it once the bet is paid, so that they hide it whole.
    property real pileFoot: 53
    property real winAmountHeight: 36

    room: "forest"
    cloth: "teal"
    // A felt with rounded corners rather than round ends and a narrow rail, wide and tall enough for four rows to
    // stand on its cloth at both ends: its rail lies whole between the top bar and the bottom band, from 77.5 to
    // 630.5, clear of what they hold, and its cloth, inside a rail of 14, from 91 to 617.
    feltGroup: "felts/square"
    feltWidth: 1270
    feltHeight: 573.6
    feltY: 1.44
    // The mark reads in the middle of the felt, under the bet window's count, clear of the seats and of the name of
    // the player's own hand.
    logoY: -20
    logoWidth: 180

    // The eight places: four rows of two, one seat at either end of each row, facing the other across the felt. Every
    // seat's row is the same, mirrored on the right: its plate on the cloth by the rail, then its tiles or cards by it
    // from the top of the row, with its hand's name centred under them, then one column for its bet and, once the bet
    // is paid, its status (or the winner's ribbon) with its won or lost amount under it. No row touches another, and
    // the bet window's count stands in the middle. The seats turn round the places, from the second row's left
    // clockwise, so that the player's own seat stands at the bottom left (place 6), its column by its plate and its
    // own hand past it, at the bottom in the middle: `turn` is how many places the seats have moved on.
    // Code writes `ownSeat`, the player's seat, or -1 without one; a viewer holds no hand and sees the table turned
    // as seat 0 does.
    property int ownSeat: -1
    readonly property int ownPlace: 6
    readonly property int turn: (ownPlace - Math.max(ownSeat, 0) + 8) % 8
    // Where each place is: its side (-1 left, 1 right, the row running towards the middle) and its row, top first.
    readonly property var placeSides: [-1, -1, 1, 1, 1, 1, -1, -1]
    readonly property var placeRows: [1, 0, 0, 1, 2, 3, 3, 2]
    // A seat is shorter than at the other tables, with a smaller picture, so that four rows stand on the cloth,
    // `rowPitch` apart from `firstRowTop`: two tiles' rows 132 apart, the top row's result and ribbon 11 below the
    // cloth's edge, its tiles 33, the lowest row's tiles and the name under them above it; three cards and their
    // hand's name (118), the tallest row, 131 apart, 13 between them and more than 6 from the cloth's edge.
    // The plate with its picture is as tall as the rows let it be (116), so that its foot keeps 15 or more over the
    // next row's picture and cards, farther from them than their own plate is (10), and the lowest row's 8 or more
    // over the cloth's edge. `rowTop` is where each row begins, `rowY` its seats' middle.
    readonly property real pictureSize: 62
    readonly property real seatHeight: pictureSize + 54
    property real firstRowTop: 264
    property real rowPitch: 132
    readonly property var rowTop: [firstRowTop, firstRowTop - rowPitch, firstRowTop - 2 * rowPitch,
        firstRowTop - 3 * rowPitch]
    readonly property var rowY: rowTop.map(top => top - seatHeight / 2)
    // From a plate's middle to the canvas's middle: the plate `plateEdge` from the edge, on the cloth clear of the
    // rail and of its rounded corners, in one column at every banker table, where the longest rows, Three Card
    // Poker's, need it.
    readonly property real plateEdge: 48
    readonly property real plateX: 640 - plateEdge - 74
    // The parts of a row, from the plate's middle: the tiles or cards 10 after the plate, by it, then the column 10
    // after them. The own place's tiles or cards lie at the bottom in the middle, past its column, which stands by
    // its plate at every banker table: the own bet, result and won or lost amount read as the seat's, as every other
    // seat's do, and the hand that the player drags open keeps the bottom's middle to itself.
    // The own column begins this far lower than the other rows' do, its status and won or lost amount level with the
    // plate's lower part, so that they read with the plate beside them and not with the row above.
    property real ownColumnDrop: 20
    readonly property real rowHalf: (slots * (slotWidth + slotGap) - slotGap) / 2
    property real columnWidth: 150
    readonly property real rowTiles: 74 + 10 + rowHalf
    readonly property real rowColumn: rowTiles + rowHalf + 10 + columnWidth / 2
    readonly property real ownColumn: 74 + 8 + columnWidth / 2
    readonly property real ownTiles: ownColumn + columnWidth / 2 + 10 + rowHalf
    readonly property real rowTilesY: cardsTop + slotHeight / 2 - seatHeight / 2
    readonly property real rankWidth: columnWidth + 2 * rowHalf
    // Once the table lays the own hand open, as every hand lies open at the result, it takes the others' size, its
    // top where it was, so that the lowest row leaves room past both its columns for their chat bubbles.
    readonly property bool ownHandOpen: !ownHandEmpty && !leftBlock.visible && !rightBlock.visible
    property real ownOpenScale: slotHeight / ownHeight
    readonly property real ownHandScale: ownHandOpen ? ownOpenScale : 1
    // How far the own hand and its peek's grips, or once it is open its frame, reach from its middle.
    readonly property real handReach: ownHandOpen ? ownHandScale * handWidth / 2 + 4
        : handWidth / 2 + leftBlock.grip + leftBlock.margin
    // A viewer holds no hand, whatever tiles or cards reach the holder: it shows none at the bottom.
    readonly property bool ownHandEmpty: ownCards.children.length === 0 || ownSeat < 0
    // Code writes `ownHandAtSeat` where the revealed own hand lies at the own seat instead, as every seat's does, past
    // its column: then nothing lies at the bottom.
    property bool ownHandAtSeat: false
    readonly property bool bottomEmpty: ownHandEmpty || ownHandAtSeat
    // From a seat's column to its chat bubble, past it, clear of a won or lost amount of eight digits, which is
    // wider than the column; how far short of the felt's middle it ends; and how wide it grows at the least there,
    // for more than a word a line.
    property real chatGap: 12
    property real chatMiddle: 8
    readonly property real chatLeast: 160
    // Its lines stand close and its padding is thin, so that three lines (86 tall: the last keeps the font's own
    // height, 3 more than the spacing) leave 45 or more between the bubbles of two rows, where the felt's middle holds
    // the free jackpot's amount, and 61 or more under the top row's for its notice of the bonus bought.
    readonly property real chatLineSpacing: 25
    readonly property real chatPadding: 4
    // Beside its lines too, so that a bubble as narrow as past the own seat's column (161) or Three Card Poker's
    // (163) still holds more than a word a line.
    readonly property real chatSidePadding: 7
    readonly property real chatHeight: 3 * chatLineSpacing + 3 + 2 * chatPadding
    // How many lines the row over the lowest one has, over the own hand's total and name, once it is dealt.
    property int chatLinesOverOwnRow: 3
    // The top row's bubbles stand higher than their plates, over the rail and 12 or more under the top bar, so that
    // the notice of the bonus bought (44 tall) has 8 or more clear over and under it between them and the next row's,
    // as much as a bubble keeps from the one facing it.
    readonly property real topChatRise: 16
    // While the own hand lies dealt under its blocks, the lowest row's bets stand `lowRowDrop` lower than the other
    // rows', in the room its plates leave over the cloth's edge, and a bubble there that stands in its column rises
    // above its plate's top into the room between the rows, which holds no hand's name before the hands are shown, so
    // that its two lines end 4 over the tallest pile (whose top chip reaches `pileReach` over its foot) and 2 or more
    // under the bet's amount of the row above. Once the hand lies open, as at the result, the bets stand where every
    // row's do, clear of the hands' names.
    readonly property bool lowRowDropped: !bottomEmpty && !ownHandOpen
    property real lowRowDrop: 25
    readonly property real pileReach: 45
    readonly property real overBetRise: 2 * chatLineSpacing + 3 + 2 * chatPadding + 4 - pileFoot - lowRowDrop
        + pileReach
    // The middle of the room between the bubbles of a row and of the row under it, from the canvas's top.
    function underRowsChat(row: int): real {
        return 360 - rowTop[row + 1] - (rowPitch - chatHeight + (row === 0 ? topChatRise : 0)) / 2
    }

    // Where chips paid to a seat land, one under each seat's plate's box of the name and the balance (its lowest 54),
    // which hides them whole, so that none shows between the picture and the name; below every seat, so that chips
    // on their way lie under every seat's result; and the middle of the table, where the losers' chips of a shared
    // win gather.
    Repeater {
        model: 8

        Place {
            required property int index
            readonly property int at: (index + table.turn) % 8

            objectName: "purse" + index
            cx: table.placeSides[at] * table.plateX
            cy: table.rowY[table.placeRows[at]] - table.seatHeight / 2 + 27
            width: 1
            height: 1
        }
    }
    Place {
        objectName: "tableCenter"
        cx: 0
        cy: 40
        width: 1
        height: 1
    }

    Repeater {
        model: 8

        DominoSeat {
            id: seat

            required property int index
            readonly property int at: (index + table.turn) % 8
            readonly property int side: table.placeSides[at]
            // A viewer holds no hand at the bottom: seat 0's row there is laid out as every other row is.
            readonly property bool own: at === table.ownPlace && table.ownSeat >= 0
            readonly property real column: own ? table.ownColumn : table.rowColumn

            objectName: "seat" + index
            // The totals over the tiles in the large size, their boxes reaching up into the room between the rows as
            // far as it keeps 12 between them, so that the digits read on a phone; the top row's, under the cloth's
            // edge, in the body size in their box on the cloth.
            readonly property bool topRow: table.placeRows[at] === 0
            pointSize: topRow ? Theme.fontBody : Theme.fontLarge
            pointHeight: topRow ? 28 : 32
            // Only the player's own seat is framed in gold: a viewer, shown seat 0's place, has none.
            highlighted: index === table.ownSeat
            place: SeatPlace {
                cx: seat.side * table.plateX
                cy: table.rowY[table.placeRows[seat.at]]
                tilesX: -seat.side * (seat.own ? table.ownTiles : table.rowTiles)
                tilesY: table.rowTilesY
                chipsX: -seat.side * seat.column
                chipsY: table.pileFoot - table.seatHeight / 2 + drop
                pileAmountY: table.pileAmountY
                resultX: -seat.side * seat.column
                resultY: table.statusTop + drop
                winAmountX: -seat.side * seat.column
                winAmountY: 42
                winAmountHeight: table.winAmountHeight
                resultOverBet: true
                rankWidth: table.rankWidth
                rankCentred: true
                rankGap: table.rankGap
                // Chat stands past the seat's column, its top level with its plate's (the top row's higher),
                // pointing across its bet or result and its tiles or cards at it, so that it covers none of them, and
                // grows towards the middle of the felt no further than `chatMiddle` short of it, or, in the lowest
                // row, 8 short of the own hand and its peek's grips. Where
                // the room past the column is too narrow for more than a word a line, as it is past the lowest row's
                // other seat while the hand is dealt and not yet open, it stands in the column instead, in two lines
                // and raised as far as `overBetRise`, so that it ends over its bet's chips. At Three Card Poker the
                // row over the lowest keeps to two lines once the own hand is dealt, clear of its name.
                readonly property int row: table.placeRows[seat.at]
                readonly property bool dropped: row === 3 && table.lowRowDropped
                readonly property real drop: Math.max(dropped ? table.lowRowDrop : 0,
                                                      seat.own ? table.ownColumnDrop : 0)
                readonly property real room: table.plateX - seat.column + table.columnWidth / 2
                    - (row !== 3 ? table.chatMiddle
                       : table.bottomEmpty ? table.chatMiddle
                       : 8 + table.handReach + seat.side * table.handX)
                readonly property bool pastColumn: room - table.columnWidth - table.chatGap >= table.chatLeast
                // Where nothing of the seat's lies beside its plate, as between rounds, the bubble stands right by
                // the plate instead, `chatGap` after it, so that it reads as the seat's and not as the one's above.
                // The own seat's revealed cards, past its column, keep the bubble past them.
                readonly property bool byPlate: seat.rowEmpty
                readonly property real past: byPlate ? 74 + table.chatGap - seat.column + table.columnWidth / 2
                    : seat.own && table.ownHandAtSeat
                    ? table.ownTiles + table.rowHalf + table.chatGap - seat.column + table.columnWidth / 2
                    : pastColumn ? table.columnWidth + table.chatGap : 0
                readonly property bool overBet: !byPlate && !pastColumn && row === 3 && !table.ownHandOpen
                chatNearEdge: -seat.side * (seat.column - table.columnWidth / 2 + past)
                chatTop: row === 0 ? -table.topChatRise : overBet ? -table.overBetRise : 0
                // Risen there, its tail stands low on its side, under the plate's top, pointing at its own row.
                chatTailAt: overBet ? Math.min(table.overBetRise + 16, 2 * table.chatLineSpacing + 3
                    + 2 * table.chatPadding - 12) : -1
                chatWidth: Math.min(220, room - past)
                chatLines: overBet ? 2 : row === 2 && !table.bottomEmpty ? table.chatLinesOverOwnRow : 3
                chatLineSpacing: table.chatLineSpacing
                chatPadding: table.chatPadding
                chatSidePadding: table.chatSidePadding
            }
            tileSlots: table.slots
            tileWidth: table.slotWidth
            tileHeight: table.slotHeight
            tileGap: table.slotGap
            pictureSize: table.pictureSize
            handPlace: ownHandTop
            framesShown: seat.own && table.ownHandAtSeat
        }
    }

    Place { objectName: "dealerPos"; cx: 0; cy: 60; width: 1; height: 1 }

    // Where the own hand's total and name stand, just over the middle of the own hand, at its size.
    Place {
        id: ownHandTop

        cx: ownHand.cx
        cy: ownHand.cy + (ownHand.height - height) / 2
        width: ownHand.width * table.ownHandScale
        height: 1
    }

    // The player's own tiles or cards, under two blocks until the player peeks.
    Place {
        id: ownHand

        // In the middle of the felt, between the lowest rows' bets and results and clear of the row above's, its
        // foot `ownFoot` from the canvas's middle.
        cx: table.handX
        cy: table.ownFoot + height / 2
        visible: !table.ownHandAtSeat && table.ownSeat >= 0
        width: table.handWidth
        height: table.ownHeight
        transformOrigin: Item.Top
        scale: table.ownHandScale

        // Once the blocks are gone, the player's open hand keeps the gold frame of the own seat, as its plate has it,
        // so that in the middle of the felt it still reads as the player's; a viewer, shown seat 0's, sees none.
        Rectangle {
            objectName: "ownHandFrame"
            anchors { fill: parent; margins: -4 / table.ownHandScale }
            visible: table.ownSeat >= 0 && table.ownHandOpen
            radius: Theme.radius / table.ownHandScale
            color: "transparent"
            border { width: 2 / table.ownHandScale; color: Theme.gold }
        }

        // The pool's hand tiles or cards come under it; code stands them in its slots, in order.
        Item {
            id: ownCards

            readonly property int slots: table.slots
            readonly property real tileWidth: table.ownWidth
            readonly property real tileHeight: table.ownHeight
            readonly property real gap: table.ownGap

            objectName: "playerCardHolder"
            anchors.fill: parent
        }

        // The left block hides all but the last, which the right one hides; the swap trades the left block's first two.
        PeekBlock {
            id: leftBlock

            objectName: "cardBlockLeft"
            x: -margin - grip
            y: -margin
            gripSide: -1
            grip: table.peekGrip
            covers: table.slots - 1
            cardWidth: table.ownWidth
            cardHeight: table.ownHeight
            gap: table.ownGap
            back: table.ownBack
        }
        PeekBlock {
            id: rightBlock

            objectName: "cardBlockRight"
            x: (table.slots - 1) * (table.ownWidth + table.ownGap) - margin
            y: -margin
            grip: table.peekGrip
            cardWidth: table.ownWidth
            cardHeight: table.ownHeight
            gap: table.ownGap
            back: table.ownBack
        }
    }
    Item {
        objectName: "bonusHand"
        anchors.fill: parent
        z: 80
        states: State { name: "Play" }

        Picture { anchors.centerIn: parent; width: 480; height: 480; name: "effects/rays"; opacity: 0.8 }
        Picture {
            objectName: "jpImage"
            anchors.centerIn: parent
            width: 432
            height: 360
            name: "threecard/three_of_a_kind"
        }
    }
    // The bottom band: chat, the emoticons, the bonus and the round's count on the left; on the right the chip bar
    // while bets are taken, and the peek's flip and show, the show last, once the hand is dealt.
    Row {
        objectName: "cardControls"
        anchors {
            right: parent.right
            bottom: table.screenArea.bottom
            rightMargin: table.actionsRight
            bottomMargin: 8
        }
        z: 40

        spacing: Theme.spacingSmall

        ActionButton {
            objectName: "flipCardButton"
            width: 160
            height: Theme.actionHeight
            kind: ActionButton.Quiet
            iconName: "refresh"
            text: qsTr("^flip_cards")
        }
        ActionButton { objectName: "showCardButton"; width: 220; height: Theme.actionHeight; text: table.showText }
    }

    // The betting window: the chips least first (a whole-number room's 1,000 to 50,000, the casual 10 to 100, the
    // "usd" 1 to 500; the five made up for an unlisted minimum bet are the first five), the whole bet, clear and
    // repeat, and before them the repeat toggle, whose mark code shows exactly while the windows repeat the last bet.
    // Each chip wears the face of the pile's chip of its value.
    ChipBar {
        id: chipBar

        objectName: "chipHolder"
        anchors {
            right: parent.right
            bottom: table.screenArea.bottom
            rightMargin: table.actionsRight
        }
        z: 40
        chipNames: Array.from({ length: 17 }, (_, index) => "chip" + index)
        faceColours: ["black", "purple", "blue", "green", "red", "orange", "teal"]
        totalName: "betTotal"
        repeatName: "lastBetButton"
        toggleName: "autoBetToggle"
        toggleMarkName: "autoBetMark"
        // Five chips, made up for an unlisted minimum bet, would leave the count and the bonus before the bar too
        // little room in the longest language: there the toggle's caption takes two lines.
        toggleMostWidth: table.roomChips > 4 ? 192 : Infinity
        // Beside the play-now button the toggle's caption would leave the round's count no room.
        toggleCaptioned: table.actionsRight <= 12
    }

    // The bottom band's left part: chat and the emoticons, then the round's count, then the bonus. The count has one
    // home, the same through every phase, seated or watching, on the band's middle line, where no seat, bubble, tile
    // or card reaches; between its counts it stays there, drained and its digits dimmed, so that nothing after it
    // moves or leaves a hole. The bonus, which comes and goes with the player's seat, ends the part. Both take their
    // full size where the room's chip bar at its widest (the room's chips, in the player's language, seated or
    // watching) leaves them room, 8 clear of it; the count is drawn small only where the bar leaves it none.
    // Code writes `hasBonus`, false in a room without one, and `roomChips`, how many chips the room's bar shows.
    property bool hasBonus: true
    property int roomChips: 4
    // The bar holds its toggle, seated or watching. A seated player's bonus stands after the count; a viewer's bar
    // stands beside the play-now button, its toggle's box alone, and a viewer has no bonus, so that the count alone
    // needs the room before it.
    readonly property real seatedRoom: table.width - 12 - chipBar.widthWith(roomChips, true) - Theme.spacingSmall
        - table.bottomLeftEnd
    readonly property real watchingRoom: table.width - 12 - table.playNowRoom - chipBar.widthWith(roomChips, false)
        - Theme.spacingSmall - table.bottomLeftEnd
    readonly property real fullCountWidth: betTimeRing.width
    readonly property bool countFits: watchingRoom >= fullCountWidth
        && seatedRoom >= fullCountWidth + (hasBonus ? Theme.spacingSmall + bonus.stackedSmallWidth : 0)
    readonly property bool bonusWordLarge: seatedRoom >= countWidth + Theme.spacingSmall + bonus.stackedBodyWidth
    readonly property real countWidth: betTimeRing.width * betTimeRing.scale
    countdown: betTimeRing
    CountdownRing {
        id: betTimeRing

        // Code writes whether it counts now.
        property bool running: false

        objectName: "betTime"
        cx: table.bottomLeftEnd + table.countWidth / 2 - 640
        cy: 360 - table.screenBottom + 8 + Theme.actionHeight / 2
        compact: !table.countFits
        digitsOpacity: running ? 1 : 0.35
    }
    logoGivesWay: freeJackpotText.text !== "" && Math.abs(table.freeJackpotY - 360 - table.logoY) < 40

    // The felt's notices stand on the own hand's top, which is empty while they show, 8 under the chat bubbles of the
    // row above.
    readonly property real noticeY: ownHand.cy + ownHand.height / 2 + 20
    TableNotice { objectName: "waitNextRound"; cx: ownHand.cx; cy: table.noticeY; text: qsTr("^waiting_next_round") }
    TableNotice { objectName: "noDealer"; cx: ownHand.cx; cy: table.noticeY; captionName: "text"; text: " " }
    // The free jackpot's amount and the notice of the bonus bought stand in the felt's middle, each between two rows'
    // chat bubbles, clear of them and of every seat's things: the notice under the top row's, the amount under the
    // second row's, where the table's mark gives way to it.
    readonly property real freeJackpotY: underRowsChat(1)
    Place {
        objectName: "freeJackpot"
        cx: 0
        cy: 360 - table.freeJackpotY
        width: 1
        height: 1
        // On the felt's dark pill of every table's texts, after the trophy, so that it reads as the jackpot's.
        Badge {
            id: freeJackpotText

            anchors.centerIn: parent
            visible: text !== ""
            captionName: "text"
            picture: "icons/trophy"
            textColor: Theme.goldLight
        }
    }
    FeedbackNotice {
        objectName: "jackpotFeedBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: table.underRowsChat(0) - height / 2
        z: 30
    }

    BonusControls {
        id: bonus

        // After the count's home, as narrow as its word under its picture at every size and through every phase, so
        // that the widest chip bar has room after it and it always reads alike: its word in the body's size where
        // the room allows it.
        buttonX: table.bottomLeftEnd + table.countWidth + Theme.spacingSmall
        stacked: true
        wordSize: table.bonusWordLarge ? Theme.fontBody : Theme.fontSmall
        buttonY: table.screenBottom - 8 - (Theme.actionHeight + buttonHeight) / 2
    }

    Item {
        anchors.fill: parent
        z: 99

        ModalDialog {
            objectName: "dealerOffer"
            title: qsTr("^banker")
            buttons: [
                ActionButton { objectName: "declineButton"; width: 220; kind: ActionButton.Quiet; text: qsTr("^no") },
                ActionButton { objectName: "acceptButton"; width: 220; text: qsTr("^yes") }
            ]

            Caption {
                width: parent.width
                height: 100
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
                text: qsTr("^banker_seat_offer")
            }
        }
        ModalDialog {
            objectName: "waitingList"
            title: qsTr("^banker_queue")
            buttons: ActionButton { objectName: "okButton"; text: qsTr("^ok") }

            Caption {
                objectName: "text"
                width: parent.width
                height: 100
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
            }
        }
    }

    PrizeEffects { objectName: "jackpotFx" }
    MessageDialog { objectName: "failedRequestSeat"; message: qsTr("^seat_not_free") }
}
