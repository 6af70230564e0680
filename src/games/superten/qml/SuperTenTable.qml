pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The SuperTen table: eight seats round a dealer at the head. Every list of places runs clockwise from the dealer.
RoomTable {
    id: table

    // The plan of the table: every seat's places, in one entry a seat, clockwise from the dealer, in the canvas's
    // units from its middle, upwards. `plate` is the seat itself, `bet` its bet, `dealer` its dealer button and
    // `ownCards` the player's own cards while the player sits there. At a lower side, whose own cards lie over the
    // picture, `betRoom` and `dealerRoom` are where the seat's bet and button stand instead while the cards lie there;
    // at an upper side, whose own cards lie beside the picture where the top row's button beside it would stand,
    // `dealerRoomBeside` is that button's place and where it stands instead.
    // Round its plate: `row`, which of the table's four rows it stands in, the top, an upper or a lower side, or the
    // bottom, which the seat's status and turn ring follow; `statusAway`, which way a status above the picture grows
    // from the picture's ring, away from the bet beside it (0: centred); `pointsLeft`, where the points stand on the
    // cards' left rather than their right; `chat`, where its message stands (see `SuperTenSeat`);
    // `handName`, where the name of its winning hand stands; and `ribbon`, its winner's ribbon's width and how far
    // aside it stands, to the right.
    //
    // The plates. The top row stands low enough for its statuses to fit above the pictures under the top bar, as at
    // every other seat, so that no two neighbours' statuses stand side by side between their plates, and towards the
    // dealer. The side seats stand out at the rail and apart, so that the upper side seat's bet finds room on the
    // cloth beside its picture, towards the centre, 40 from the top row's bet, and the lower ones far enough in for
    // the turn's ring round the player's own cards over the picture to keep the look's margin from the screen's edge.
    // The top row's right-hand seat shows its points on its cards' left, towards the dealer, and the upper left-hand
    // side on its cards' left, at the canvas's edge, so that the top corners, between the two seats' cards, hold the
    // upper sides' messages' three lines under the top row's two. The bottom row's right-hand seat shows them on its
    // cards' left as well, so that its dealer button finds the cloth by its plate.
    // The lower right-hand side seat stands a little further in than the left-hand one, so that the points at its
    // cards' right keep clear of the screen's edge, and the right-hand seat of the bottom row further in as well, so
    // that the bet between it and the side seat keeps clear of both.
    //
    // The bets, each by its own seat: under the plate's outer end in the top row, 14 clear of the plate and outward
    // of the pots' columns, which it would otherwise meet; beside the picture towards the centre at the sides, on the
    // cloth: at the upper sides where it curves round to the top row, 40 above the top row's, and at the lower sides
    // under their raised statuses, far enough in for a status stepped down over the picture's rim, above the bottom
    // row's and 8 under the outer pots' amounts; and in the bottom row
    // beside the picture's top, towards the centre, nearer its own plate than the player's own cards beside the other
    // one and 8 above the player's own cards under it. A stake of tens of millions keeps clear of every plate,
    // picture and the dealer button, and 40 from every other seat's bet. (Under the plate, at the lower sides, it lay
    // on the rail.) Where the own cards lie over a side seat's picture, its bet makes room for them: at a lower side
    // it stands further in, clear of the cards' inner edge, under the outer pot and above the bottom row's status
    // beside it; at an upper side beside the cards, where the cloth curves round, a little lower than at its own
    // place, so that it reads plainly as its own plate's rather than the top row's beside it, and stays 40 above the
    // top row's bet.
    //
    // The dealer buttons, a plain gap clear of every plate even on a phone's half-size canvas, clear of the cards and
    // of the points at the cards' right, three times nearer its own seat than any other and well apart from the
    // player's own cards: top row beside the picture, away from the dealer's pots and past the points, low enough to
    // lie on the cloth under the rail (beside the picture's top it lay on the rail); upper
    // sides beside the name, towards the middle, under the bet beside the picture, on the cloth; lower sides beside
    // the plate, under the bet beside the picture and on the cloth, level with the picture's foot, and on the left,
    // whose points stand there, under the points (by the plate's inner corner it lay on the rail's gold edge); bottom
    // row away from the centre, since the player's own cards lie towards it, on the cloth by the picture's outer
    // foot, outside the seat and above its name, 3 times nearer it than the lower side's plate: the right-hand seat
    // shows its points on its cards' left for it (beside the name it lay on the rail). While the own cards lie
    // over a lower side's picture, beside the plate's upper inner corner, as far under the cards' inner corner as the
    // cloth's round end leaves it, still on the cloth and three times nearer its plate than the bottom row's (lower,
    // by the plate's inner corner, it lay on the rail's gold edge). While they lie beside an upper side's picture,
    // the top row's button beside them stands by its plate's lower inner corner instead.
    //
    // The player's own cards, which get the most room: in the top row beside the own plate, towards the middle,
    // close by it and as high as the dealer above leaves them reading as the seat's, so that they end 5 above the
    // upper pots' chips, and clear of the own bet under the plate's outer end; in the bottom row beside the plate,
    // towards the centre, low enough for the bottom row's bets above them. Between a side's two seats they would lie
    // where the top row's bets need to step down off their plates, and the messages of the seats round them. Over a
    // lower side's picture they stand high enough for the turn's ring round them to end clear above the plate, and
    // the button under their inner corner to find the cloth. At an
    // upper side they lie beside the picture, towards the middle, above the seat's bet and clear of it, its picture
    // in sight and ringed at the turn as at every other seat: over the picture, the ring round them met the bet, the
    // button and the corner's messages, and lower the bet would meet the top row's.
    readonly property var places: [
        // The top row's right-hand seat.
        {
            plate: Qt.point(196, 163), row: "top", statusAway: 0, pointsLeft: true,
            chat: "underTheBar", handName: "underThePlate", ribbon: { width: 160, shift: 0 },
            bet: Qt.point(299, 63), dealer: Qt.point(302, 188), ownCards: Qt.point(10, 132)
        },
        // The upper right-hand side.
        {
            plate: Qt.point(526, 124), row: "upper", statusAway: 0,
            chat: "besideTheStatus", handName: "underThePlate", ribbon: { width: 160, shift: 20 },
            bet: Qt.point(380, 136), dealer: Qt.point(418, 92), ownCards: Qt.point(389, 208.5),
            dealerRoomBeside: [Qt.point(302, 188), Qt.point(92, 100)]
        },
        // The lower right-hand side.
        {
            plate: Qt.point(526, -116), row: "lower", statusAway: 0,
            chat: "underThePlate", handName: "besideTheCards", ribbon: { width: 176, shift: 0 },
            bet: Qt.point(375, -56.5), dealer: Qt.point(420, -130), ownCards: Qt.point(526, -58.35),
            betRoom: Qt.point(342, -56.5), dealerRoom: Qt.point(414, -149.5)
        },
        // The bottom row's right-hand seat.
        {
            plate: Qt.point(266, -194), row: "bottom", statusAway: 1, pointsLeft: true,
            chat: "besideThePlate", handName: "besideTheCards", ribbon: { width: 176, shift: 0 },
            bet: Qt.point(140, -115.5), dealer: Qt.point(358, -173), ownCards: Qt.point(76, -205)
        },
        // The bottom row's left-hand seat.
        {
            plate: Qt.point(-276, -194), row: "bottom", statusAway: -1,
            chat: "underThePlate", handName: "pastThePoints", ribbon: { width: 176, shift: 0 },
            bet: Qt.point(-150, -115.5), dealer: Qt.point(-370, -168), ownCards: Qt.point(-86, -205)
        },
        // The lower left-hand side.
        {
            plate: Qt.point(-536, -116), row: "lower", statusAway: 0,
            chat: "underThePlate", handName: "pastThePoints", ribbon: { width: 176, shift: 0 },
            bet: Qt.point(-385, -56.5), dealer: Qt.point(-426, -145), ownCards: Qt.point(-534, -58.35),
            betRoom: Qt.point(-350, -56.5), dealerRoom: Qt.point(-422, -146)
        },
        // The upper left-hand side.
        {
            plate: Qt.point(-526, 124), row: "upper", statusAway: 0, pointsLeft: true,
            chat: "besideTheStatus", handName: "underThePlate", ribbon: { width: 160, shift: -14 },
            bet: Qt.point(-382, 136), dealer: Qt.point(-418, 92), ownCards: Qt.point(-389, 208.5),
            dealerRoomBeside: [Qt.point(-302, 188), Qt.point(-92, 100)]
        },
        // The top row's left-hand seat.
        {
            plate: Qt.point(-196, 163), row: "top", statusAway: 0,
            chat: "underTheBar", handName: "underThePlate", ribbon: { width: 160, shift: 0 },
            bet: Qt.point(-301, 63), dealer: Qt.point(-302, 188), ownCards: Qt.point(-10, 132)
        }
    ]
    readonly property list<point> seatPoints: places.map(place => place.plate)
    readonly property list<point> betPoints: places.map(place => place.bet)
    readonly property list<point> dealerPoints: places.map(place => place.dealer)
    readonly property list<point> ownCardPoints: places.map(place => place.ownCards)
    // The player's own seat, or null while the player stands, and its place in `places`.
    readonly property SuperTenSeat ownSeat: Array.from(seatsLayer.children).find(seat => seat.highlighted === true
                                                                               && seat.visible) ?? null
    readonly property int ownPlace: ownSeat ? ownSeat.place : -1
    // The place in `places` of the plate nearest a seat.
    function placeOf(seat: Item): int {
        const centre = Qt.point(seat.x + seat.width / 2 - width / 2, height / 2 - seat.y - seat.height / 2);
        const apart = seatPoints.map(point => Math.hypot(point.x - centre.x, point.y - centre.y));
        return apart.indexOf(Math.min(...apart));
    }
    // How far an item of the own seat stands from its place `home` in the seat's plan while it makes room at `room`:
    // all the way at its place, less as it leaves it, none 60 away (on its way to a pot).
    // The own seat's entry may also move another seat's item, from its place to where it makes room, in
    // `<room>Beside`.
    function roomMade(item: Item, home: string, room: string): point {
        const place = places[ownPlace];
        if (place === undefined)
            return Qt.point(0, 0);
        const move = place[room] !== undefined ? [place[home], place[room]] : place[room + "Beside"];
        if (move === undefined)
            return Qt.point(0, 0);
        const from = move[0];
        const to = move[1];
        const at = Qt.point(item.x + item.width / 2 - width / 2, height / 2 - item.y - item.height / 2);
        const share = Math.max(0, 1 - Math.hypot(at.x - from.x, at.y - from.y) / 60);
        return Qt.point(share * (to.x - from.x), -share * (to.y - from.y));
    }

    objectName: "table"
    cloth: "teal"
    title: qsTr("^super_ten")
    showsPrint: false
    // The dealer stands up at the head, as far as the top bar's game line leaves room, so that the player's own cards
    // in the top row, under it, lie clear of it and read as the seat's beside them.
    dealerY: 250

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    Anchors { objectName: "dealerIconAnchors"; points: table.dealerPoints }
    Anchors { objectName: "betAnchors"; points: table.betPoints }
    // Six pots in two rows in the middle, between the top row's cards and plates and the bottom row's bets: 154
    // apart, their amounts in the small text, so that amounts of hundreds of millions keep 24 apart on pills of their
    // own; the rows 75.25 apart, their chips piled close, so that a large pot's full stacks end just under the pill
    // above them and the bottom row's bets keep 8 under the lower amounts. The last two on the cloth at the upper
    // row's outer ends, a little lower, their chips 4 under the top row's bets and their amounts 8 over the lower
    // sides' bets, so that they read as pots and not as the dealer's.
    Anchors {
        objectName: "potAnchors"
        points: [
            Qt.point(0, 20), Qt.point(154, 20), Qt.point(-154, 20), Qt.point(0, -55.25), Qt.point(154, -55.25),
            Qt.point(-154, -55.25), Qt.point(310, 3.75), Qt.point(-310, 3.75)
        ]
    }
    Anchors { objectName: "yourCardAnchors"; points: table.ownCardPoints }

    Picture {
        id: dealerIcon

        readonly property point roomMade: table.roomMade(dealerIcon, "dealer", "dealerRoom")

        objectName: "dealerIcon"
        x: 622
        y: 140
        width: 36
        height: 36
        name: "chips/dealer"
        transform: Translate { x: dealerIcon.roomMade.x; y: dealerIcon.roomMade.y }
    }
    // Under the seats: a bet comes out from under its seat's plate, and a pot that is won goes in under it, so
    // that neither ever lies over a name or the money.
    Item {
        objectName: "pots"
        anchors.fill: parent

        // A pot above lies over the one below it, whose full stacks end where its amount does. Every pot's amount
        // keeps little room at its ends, on a fill of its own.
        Template {
            objectName: "potTemplate"

            Pot { z: -y; amountSize: Theme.fontSmall; amountPadding: 6; amountFill: Theme.surfaceSunken; chipStep: 4 }
        }
    }
    Item {
        objectName: "bets"
        anchors.fill: parent

        // A stake may run to the seat's whole chips, some millions, and its amount stays at the body text's size.
        // Every seat stands outward of its bet, so a pill keeps its end towards its seat where a stake of tens of
        // millions ends, and a shorter one grows from there towards the centre rather than about its middle. On its
        // way to a pot in the middle it comes round to grow about its middle again.
        Template {
            objectName: "betTemplate"

            Item {
                id: bet

                // From the bet's place to its pill's end towards its seat: half the pill of a stake of tens of
                // millions.
                readonly property real reach: 76
                // -1 for a seat on the left, 1 for one on the right, and between the two nearer the middle.
                readonly property real lean: Math.max(-1, Math.min(1, (x - table.width / 2) / 124))
                readonly property point roomMade: table.roomMade(bet, "bet", "betRoom")
                // Set while a raise's chips land on the bet, or a returned part leaves it: its pill hides under them.
                property bool covered: false

                objectName: "bet"
                transform: Translate { x: bet.roomMade.x; y: bet.roomMade.y }

                Badge {
                    visible: !bet.covered
                    x: -width / 2 + bet.lean * Math.max(0, bet.reach - width / 2)
                    anchors.verticalCenter: parent.verticalCenter
                    captionName: "amountText"
                    picture: "chips/red"
                    maximumWidth: 180
                }
            }
        }
    }
    // Where the player sits at a lower side they lie over its picture, smaller, and under the seats, and the seat's
    // turn ring runs round them; at an upper side beside the picture, as small.
    Item {
        id: yourCards

        objectName: "yourCards"
        // Over a lower side's picture, which they take the place of while they lie there whole; beside an upper
        // side's.
        readonly property bool overThePicture: table.ownSeat !== null && table.ownSeat.atALowerSide
        readonly property bool besideThePicture: table.ownSeat !== null && table.ownSeat.atAnUpperSide
        readonly property bool covers: overThePicture && (card1.covers || card2.covers || card3.covers)
        readonly property bool shown: card1.visible || card2.visible || card3.visible
        // Each card shows its index, its suit and two thirds of its face under the next one, so that the three fit
        // between the top row's plates. The art leaves a margin round each card's face, which is 90 x 126 at this
        // size. At a side seat the row is drawn smaller, its faces 71 x 99, 170 wide in all, so that at a lower
        // side the seat's message finds room between them and the plate above, and at an upper side they fit
        // between the picture and the top row's plate, above the bet.
        readonly property real step: 61
        readonly property real sized: overThePicture || besideThePicture ? 0.79 : 1
        // Where the own plate stands right of the cards, in the top and bottom rows right of the middle and at the
        // upper right-hand side, while two are dealt they lie at the row's right end, by the plate, and step left to
        // make room when the third comes.
        readonly property bool fromTheRight: table.ownSeat !== null
                                             && x + width / 2 < table.ownSeat.x + table.ownSeat.width / 2 - 1
        readonly property bool third: card3.visible

        z: overThePicture ? 0 : 30
        width: row.width * sized
        height: row.height * sized

        component OwnCard: Picture {
            required property int place
            readonly property bool covers: visible && opacity >= 1

            objectName: "ownCard" + place
            x: (place - 1) * yourCards.step
            y: 0
            width: 93
            height: 130
            visible: false
            name: "cards/card_back"
        }

        // The cards keep their places in the row, which is their home; the row itself moves.
        Item {
            id: row

            width: 93 + 2 * yourCards.step
            height: 130
            transform: Scale { xScale: yourCards.sized; yScale: yourCards.sized }

            Item {
                x: yourCards.fromTheRight && !yourCards.third ? yourCards.step : 0
                width: parent.width
                height: parent.height

                OwnCard { id: card1; place: 1 }
                OwnCard { id: card2; place: 2 }
                OwnCard { id: card3; place: 3 }
            }
        }
    }
    Item {
        id: seatsLayer

        objectName: "seats"
        anchors.fill: parent

        Template {
            objectName: "seatTemplate"

            SuperTenSeat {
                id: seatView

                place: table.placeOf(seatView)
                spot: table.places[place]
                // Once the hands are shown the own cards fade away where they lie, and their room goes back to the
                // seats round them.
                readonly property bool ownCardsLie: yourCards.shown && table.ownSeat !== null
                                                    && !table.ownSeat.showsItsHand
                ownCardsOver: highlighted && yourCards.overThePicture && ownCardsLie
                ownCardsBeside: highlighted && yourCards.besideThePicture && ownCardsLie
                nextToTheOwnCards: !highlighted && yourCards.besideThePicture && ownCardsLie && inTheTopRow
                                   && onTheLeft === yourCards.x < table.width / 2
                ownCardsCover: highlighted && yourCards.covers
                ownCardsBox: Qt.rect(yourCards.x - x, yourCards.y - y, yourCards.width, yourCards.height)
                ownCardsInTheRow: ownCardsLie && table.ownSeat.inTheBottomRow
                underTheOwnMessage: !highlighted && yourCards.besideThePicture && ownCardsLie && atALowerSide
                                    && onTheLeft === yourCards.x < table.width / 2
                besideTheOwnCards: !highlighted && yourCards.overThePicture && ownCardsLie && inTheBottomRow
                                   && onTheLeft === yourCards.x < table.width / 2
            }
        }
    }
    StartTimer { objectName: "startTimer"; cy: 18 }
}
