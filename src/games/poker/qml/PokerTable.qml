pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The poker table, the same in both arrangements of the scene. Every list of places runs clockwise from the dealer.
RoomTable {
    id: table

    property bool isOmaha: false
    property bool isPrivate: false
    // A table for five takes every other place.
    property bool isSmall: false
    // How far out the player's own cards lie in the top row, beside the picture, and how high, clear of the plate's
    // corner: Omaha's four reach further, and stand higher, close under the top bar, to keep a clear gap from the
    // upper side's plate.
    readonly property real topRowCards: isOmaha ? 358 : 364
    readonly property real topRowCardsHigh: isOmaha ? 218 : 192
    readonly property list<int> fivePlaces: [0, 2, 4, 6, 8]
    readonly property list<int> places: isSmall ? [0, 2, 4, 6, 8, 1, 3, 5, 7] : [0, 1, 2, 3, 4, 5, 6, 7, 8]
    // The upper sides stand high and the lower sides low, so that a bet beside a lower side's plate is plainly its own;
    // the lower left a little higher than the lower right, to leave the side bets' panel its corner. The middle of the
    // bottom row stands a little to the left, and the right end and the lower right out, to leave the right end's bet
    // its room between its own seat's cards and the middle seat.
    // The upper sides stand out at the canvas's edges, to leave Omaha's four own cards in the top row their room
    // beside the picture's ring, and low enough that the own cards over their picture keep both under the top bar and
    // clear of the name's letters.
    readonly property list<point> seatPoints: [
        Qt.point(215, 173), Qt.point(554, 170), Qt.point(554, -61), Qt.point(341, -198), Qt.point(-10, -200),
        Qt.point(-344, -198), Qt.point(-536, -22), Qt.point(-554, 170), Qt.point(-215, 173)
    ]

    // The bets that lie close beside the player's own cards, at the bottom row's right end and at the lower sides: the
    // pill keeps its end towards the seat where the widest amount ends (its right, 1, or its left, -1), and a shorter
    // one grows from there towards the middle. At a table for five, whose bottom row has no ends, the middle's bet
    // lies on the cloth beside the picture on the right, above the plate, where the rail lies beside the plate; and
    // the left end's likewise, its status above it, close enough to its own picture to stand plainly farther from the
    // middle's, in one line with it.
    readonly property point hugsItsSeat: Qt.point(isOmaha ? 177.5 : 182, -158)
    readonly property point besideTheMiddle: Qt.point(147, -177)
    readonly property point besideTheLeftEnd: Qt.point(-197, -177)
    // The bottom row's right end's bet, at a table for nine, where the middle's lies beside its picture: above the
    // picture towards the middle, its end towards the seat, with the dealer button beyond it, above the picture's
    // outer side.
    readonly property point aboveTheRightEnd: Qt.point(250, -115)
    // Where the middle's bet lay before, beside the plate, on the rail: only while the player's own cards over or
    // beside the right end's picture take the place that it keeps on the cloth.
    readonly property point besideTheMiddlesPlate: Qt.point(147, -242)
    // While the player sits in the middle of the bottom row at a table for nine, whose own cards then lie beside the
    // picture on the right: the own bet on the cloth above the picture, between it and the board, its end towards the
    // own cards, and the own dealer button beside the picture on the left, above the left end's bet, so that beside the
    // plate on the right, under the cards, the own chat message finds its place.
    readonly property point aboveTheOwnPicture: Qt.point(-42, -96)
    readonly property point besideTheOwnPicture: Qt.point(-110, -138)
    readonly property list<point> leaningBets: isSmall
        ? [Qt.point(354, -13), Qt.point(-349, -14), besideTheMiddle, besideTheLeftEnd, upperLeftBet]
        : [aboveTheRightEnd, Qt.point(354, -13), Qt.point(-349, -14), besideTheLeftEnd, upperLeftBet, besideTheMiddle]
    readonly property list<int> leanings: isSmall ? [1, -1, -1, -1, -1] : [1, 1, -1, -1, -1, -1]

    // Each bet lies between its own seat and the pot, and plainly nearer its own plate than any other: under the plate
    // in the top row, at the upper sides on the cloth under the plate's inner corner (at the upper left, with the
    // lower left standing high below, close under it, keeping its end towards the seat; under the plate,
    // `underTheUpperRight` and `underTheUpperLeft`, where the player's own cards take that place,
    // `roomForYourCards`), beside the
    // picture towards the centre at the lower sides, clear of Omaha's four own cards there, beside the plate on the
    // right in the bottom row (on the cloth beside the picture, above the plate, where `besideTheMiddle` and
    // `besideTheLeftEnd` say), and at the bottom row's right end, where the rail lies beside the plate, above the
    // picture towards the middle at a table for nine (`aboveTheRightEnd`), and beside the picture's left, low above
    // the plate's end, with the dealer button above it, at a table for five and while the player's own cards take
    // the middle's bet's place (`roomForYourCards`).
    readonly property point upperRightBet: Qt.point(412, 60)
    readonly property point underTheUpperRight: Qt.point(530, 78)
    readonly property point upperLeftBet: Qt.point(-411, 78)
    readonly property point underTheUpperLeft: Qt.point(-530, 78)
    readonly property list<point> betPoints: [
        Qt.point(215, 80), upperRightBet, Qt.point(354, -13), isSmall ? hugsItsSeat : aboveTheRightEnd, besideTheMiddle,
        besideTheLeftEnd, Qt.point(-349, -14), upperLeftBet, Qt.point(-215, 80)
    ]
    // The dealer button on the cloth by its seat, towards the felt's middle, close to its seat and nearer its plate
    // than any other, a clear gap from every plate and clear of every status, bet, pot and card: the board's, the
    // seats' own, over their pictures, and the player's. In the top row it stands just under the plate's outer corner,
    // beside the bet; at the upper sides beside the plate's lower inner corner, above the bet's end (beside the bet
    // towards the middle while the player's own cards and status take that place, `roomForYourCards`); at the lower
    // right under its status, beside the plate's lower corner towards the middle; at the lower left just beside the
    // plate, between its bet and the player's own cards of the seat below; in the bottom row above the plate beside
    // the picture, where the bottom row's bets leave room:
    // at the right end, where the lower right's plate stands close above, at a table for nine above the picture's
    // outer side, beyond the seat's bet above the picture, and where the bet lies beside the picture at the
    // picture's upper corner towards the middle, above it (further in, above the bet's end, while the player's own
    // cards lie over that picture, `roomForYourCards`), in the middle of a table for nine above the picture's right,
    // since the left end's bet lies to its left, and at the left end above its status.
    readonly property point upperSidesDealer: Qt.point(438, 122)
    // The lower right's button beside the plate's inner end, high, close under the status, so that the bottom row's
    // right end's picture below stands plainly farther from it than its own plate.
    readonly property point lowerRightDealer: Qt.point(450, -91)
    // The bottom row's right end's button above its bet, while that lies beside the picture.
    readonly property point besideTheRightEndsBet: Qt.point(283, -106)
    readonly property list<point> dealerPoints: [
        Qt.point(314, 74), upperSidesDealer, lowerRightDealer,
        isSmall ? besideTheRightEndsBet : Qt.point(370, -100), isSmall ? Qt.point(-132, -160) : Qt.point(109, -118),
        isOmaha ? Qt.point(-212, -100) : Qt.point(-243, -100),
        Qt.point(-431, isOmaha ? -56 : -53), Qt.point(-upperSidesDealer.x, upperSidesDealer.y + 4), Qt.point(-314, 74)
    ]
    // Where the player's own cards lie beside the picture between close neighbours at a table for nine, each face is
    // 80 x 112 rather than 90 x 126, still larger than every other seat's cards: at the lower sides, between the
    // upper side's bet and the bottom row's end, and at the bottom row's right end, beside the plate under the lower
    // right.
    readonly property bool smallerCards: !isSmall && (yourPlace === 6 || yourPlace === 2 || yourPlace === 3)
    // While the player sits at the bottom row's left end of a table for nine, the own cards take the lower left
    // corner, beside the picture on the outer side: the scene's side bets' panel stands in the lower right one.
    readonly property bool yourCardsInTheCorner: !isSmall && yourPlace === 5
    // The art's width of each of the player's own cards, at both sizes.
    readonly property real yourCardsWidth: 93
    readonly property real yourCardsSmallerWidth: 83
    // The place of the player's own seat, -1 while the player stands.
    readonly property int yourPlace: {
        const seats = Array.from(seatsLayer.children).filter(seat => seat.highlighted === true && seat.visible);
        return seats.length > 0 ? seats[0].place : -1;
    }
    // Where the player's own cards lie beside the picture, the bets and dealer buttons that lay there make room while
    // the player sits there: by the player's place, the places they take instead, by the place of their seat. At a
    // table for five the cards lie beside the picture towards the middle at every seat: at the lower sides, where the
    // seat's bet lay, the bet goes under the cards towards the middle, at the lower right beside the seat's dealer
    // button, which keeps its place beside the plate, and at the lower left over the button, which goes under it
    // (there the top row's left end's button, which met the cards' top, goes beside its plate's outer end); in the
    // middle of the bottom row, where the cards lie on the picture's right, the bet goes to the picture's left and the
    // button above it. At a table for nine the cards lie there too, and the bottom row's right end, with its bet and
    // dealer button, stands further out (`rightEndMadeRoom`), the own bet going beside the plate and the own dealer
    // button to the picture's left, and the lower right a little higher (`lowerRightMadeRoom`), clear of the right
    // end's shown cards, its bet and status keeping their places and the upper right's bet a little higher to stay
    // plainly its own; at Omaha, whose four reach further, higher still, the right end's dealer button low between
    // its bet and the picture's upper corner, and the right end's status, which beside the picture on the outer side
    // would run off the canvas, beside it towards the middle, low between its bet and its name (beside its shown cards
    // where it stands at every table, on the cloth where the bet lay). At the bottom row's right end, where the own
    // cards lie beside the picture on the outer side, two or four alike, the lower right stands higher
    // (`lowerRightMadeRoomAbove`). At an upper side, and in the top row
    // beside it, the upper side's dealer button goes beside its bet towards the middle, where the own cards and status
    // leave it room; there and at the lower right, whose own cards lie close under it, the upper right's bet goes under
    // its plate. At the lower left of a table for nine the seat itself, with its bet and dealer button, stands lower
    // and a little further out (`lowerLeftMadeRoom`, `lowerLeftMadeRoomOut`), to leave the own cards beside the
    // picture their room under the upper left's bet, with the own bet beside the plate under them and the own dealer
    // button under its end; at Omaha, whose four reach further, the top row's left end's button goes beside its
    // plate's outer end.
    readonly property var roomForYourCards: isSmall ? {
        2: { bets: { 2: Qt.point(350, -98) }, dealers: { 2: Qt.point(449, -102) } },
        4: { bets: { 4: Qt.point(-167, -177) }, dealers: { 4: Qt.point(-100, -102) } },
        6: { bets: { 6: Qt.point(-378, -64) }, dealers: { 6: Qt.point(-435, -120), 8: Qt.point(-340, 126) } }
    } : {
        0: { bets: { 1: underTheUpperRight }, dealers: { 1: Qt.point(427, 81) } },
        1: { statuses: { 0: { side: -1, bottom: 94, inset: 48 } }, bets: { 1: underTheUpperRight },
             dealers: { 1: Qt.point(427, 81) } },
        2: {
            seats: { 2: besideTheLowerSide(2).seat },
            bets: { 1: Qt.point(underTheUpperRight.x, underTheUpperRight.y + 8), 2: besideTheLowerSide(2).bet,
                    3: Qt.point(aboveTheRightEnd.x - 48, aboveTheRightEnd.y - 6) },
            dealers: { 0: Qt.point(321, 85), 1: Qt.point(438, 126), 2: besideTheLowerSide(2).dealer,
                       3: Qt.point(300, -105), 4: Qt.point(103, -118) }
        },
        3: {
            seats: { 2: Qt.point(seatPoints[2].x, seatPoints[2].y + lowerRightMadeRoomAbove) },
            bets: { 1: Qt.point(upperRightBet.x, upperRightBet.y + 12),
                    2: Qt.point(betPoints[2].x + 20, betPoints[2].y + lowerRightMadeRoomAbove) },
            dealers: { 2: Qt.point(dealerPoints[2].x, dealerPoints[2].y + lowerRightMadeRoomAbove),
                       3: Qt.point(246, -180) }
        },
        4: {
            seats: { 2: Qt.point(seatPoints[2].x, seatPoints[2].y + lowerRightMadeRoom),
                     3: Qt.point(seatPoints[3].x + rightEndMadeRoom, seatPoints[3].y) },
            statuses: isOmaha ? { 2: { side: -1, bottom: 80 + lowerRightMadeRoom, inset: 48 },
                                  3: { side: -1, bottom: 88, inset: 48, shown: -1, shownBottom: 58 } }
                              : { 2: { side: -1, bottom: 80 + lowerRightMadeRoom, inset: 48 } },
            bets: { 1: Qt.point(upperRightBet.x, upperRightBet.y + 12), 2: betPoints[2],
                    3: Qt.point(hugsItsSeat.x + rightEndMadeRoom, hugsItsSeat.y), 4: aboveTheOwnPicture },
            dealers: { 3: isOmaha ? Qt.point(420, -108)
                                  : Qt.point(besideTheRightEndsBet.x + rightEndMadeRoom, besideTheRightEndsBet.y),
                       4: besideTheOwnPicture }
        },
        // The right end's status, beside its picture on the right, would meet the side bets' panel in its corner:
        // it stands beside the plate on the left, low, as the player's own does there.
        5: { statuses: { 3: { side: -1, bottom: 137, inset: 82 } } },
        6: {
            seats: { 6: besideTheLowerSide(6).seat },
            bets: { 6: besideTheLowerSide(6).bet, 7: Qt.point(-414, 85) },
            dealers: isOmaha ? { 6: besideTheLowerSide(6).dealer, 8: Qt.point(-340, 126) }
                             : { 6: besideTheLowerSide(6).dealer }
        },
        7: { statuses: { 8: { side: 1, bottom: 94, inset: 48 } }, bets: { 7: underTheUpperLeft },
             dealers: { 7: Qt.point(isOmaha ? -420 : -427, 81) } },
        8: { bets: { 7: underTheUpperLeft }, dealers: { 7: Qt.point(isOmaha ? -420 : -427, 81) } }
    }
    // At a table for nine, while the player sits in the middle of the bottom row, whose own cards then lie beside
    // the picture on the right, the right end's seat stands this much further out, with its bet and dealer button,
    // so that its widest bet keeps a clear gap from the own cards: Omaha's four reach further.
    readonly property real rightEndMadeRoom: isOmaha ? 145 : 100
    // And the lower right stands this much higher, so that its plate keeps clear of the right end's shown cards, and
    // at Omaha of the right end's picture, which then stands under it.
    readonly property real lowerRightMadeRoom: isOmaha ? 16 : 8
    // At a table for nine, while the player sits at the bottom row's right end, whose own cards then lie beside the
    // picture on the outer side, the lower right stands this much higher, so that its plate stands plainly farther
    // from them than the own plate; its bet lies low beside its plate, its dealer button between the two.
    readonly property real lowerRightMadeRoomAbove: 20
    // At a table for nine, while the player sits at the lower left, the seat stands this much lower, with its bet and
    // dealer button, so that the own cards beside the picture keep a clear gap from the upper left's bet.
    readonly property real lowerLeftMadeRoom: 25
    // And this much further out, so that the own dealer button, between the plate and the bottom row's left end,
    // keeps a clear gap from both.
    readonly property real lowerLeftMadeRoomOut: 4
    // And while the player sits at the lower right the seat stands this much higher, so that the own bet under the
    // own cards keeps a clear gap from the bottom row's right end's bet.
    readonly property real lowerRightRisesBy: 15
    // At a lower side of a table for nine, where the player's own cards lie beside the picture on the cloth side, by
    // the seat as it stands then: the seat itself; the cards, level with the picture's top; the own bet beside the
    // plate under them, its end towards the seat; the own dealer button under the bet's end. The lower left and the
    // lower right mirror each other about their seats.
    function besideTheLowerSide(place: int): var {
        const towards = place === 6 ? 1 : -1;
        const seat = Qt.point(seatPoints[place].x - (place === 6 ? lowerLeftMadeRoomOut : 0),
                              seatPoints[place].y + (place === 6 ? -lowerLeftMadeRoom : lowerRightRisesBy));
        return {
            seat: seat,
            cards: Qt.point(seat.x + towards * (isOmaha ? 142.5 : 125.5), seat.y + 45.5),
            bet: Qt.point(seat.x + towards * 157, seat.y - 33),
            dealer: Qt.point(seat.x + towards * (place === 6 ? 104 : 117), seat.y - 71)
        };
    }
    // At a bottom row's end of a table for nine, where the player's own cards lie beside the picture on one side (1
    // the right, -1 the left), their middle: a small gap from the plate, ending low over the rail, a clear gap above
    // the actions. The same for two cards and four, at either size (`smallerCards` at the right end), from the
    // sizes that `yourCards` takes there: the anchors are read before the player sits.
    function besideTheEnd(place: int, side: int): point {
        const smaller = place === 3;
        const cardWidth = smaller ? yourCardsSmallerWidth : yourCardsWidth;
        const halfWidth = (isOmaha ? 1.5 * (smaller ? 30 : 34) : 0.5 * yourCards.texasPitch) + cardWidth / 2;
        return Qt.point(seatPoints[place].x + side * (79.5 + halfWidth), seatPoints[place].y - 71 + 0.7 * cardWidth);
    }
    // How far an item of a seat at its place stands from it while it makes room for the player's own cards, in the
    // canvas's units: all the way at its place, less as it leaves it, none 60 away; and a bet's lean there, towards
    // its seat. With `towards`, all the way along the line from the place to the one there: a bet on its way between
    // a seat and its place, both drawn further out, keeps the shift the whole way rather than losing it between them.
    function roomMade(item: Item, what: string, points: list<point>, towards: list<point>): var {
        const room = (roomForYourCards[yourPlace] ?? {})[what] ?? {};
        for (const place in room) {
            const from = points[place];
            const share = nearness(item, from, towards?.[place] ?? from);
            if (share > 0) {
                const to = room[place];
                return { x: share * (to.x - from.x), y: -share * (to.y - from.y), share: share,
                         lean: Math.sign(seatPoints[place].x - to.x) };
            }
        }
        return { x: 0, y: 0, share: 0, lean: 0 };
    }

    // How near an item of a seat stands to its place, or to the line from it to `end`: 1 there, less as it leaves,
    // none 60 away (places in the canvas's units from its middle, upwards).
    function nearness(item: Item, from: point, end: point): real {
        const at = Qt.point(item.x + item.width / 2 - width / 2, height / 2 - item.y - item.height / 2);
        const dx = end.x - from.x;
        const dy = end.y - from.y;
        const along = dx === 0 && dy === 0 ? 0
                    : Math.max(0, Math.min(1, ((at.x - from.x) * dx + (at.y - from.y) * dy) / (dx * dx + dy * dy)));
        return Math.max(0, 1 - Math.hypot(at.x - from.x - along * dx, at.y - from.y - along * dy) / 60);
    }

    // Where each seat's status stands, by its place in `seatPoints`: on which side of the picture (-1 the left, 1 the
    // right, 0 above it), the slot's lower edge down from the seat's top, and from the plate's middle to the slot's
    // near end; `own` while the player sits there.
    // One rule where there is room: beside the picture, its near end at the picture's ring, growing away from it. A
    // seat differs where something of its own or of a neighbour takes that place:
    // - the top row: above the picture, starting inside its ring on the side away from the centre and growing towards
    //   the house dealer, since beside the plate away from the centre stands the seat's chat message; beside the
    //   seat's shown cards towards the house dealer, at the name's height, where above them it would reach the top
    //   bar; beside the own cards, which lie there, towards them, low, clear of the dealer's picture, and so too while
    //   the player sits at the upper side beside it, whose own cards take its place (`statuses` of
    //   `roomForYourCards`);
    // - the upper sides: above the picture, where the top row's plate leaves no room beside it; the own status beside
    //   the plate towards the middle, under the own cards, since the bet lies under the plate;
    // - the lower sides: towards the centre, at the lower right under the bet, at the lower left at the top of the
    //   picture, above the bet, since the side bets' panel keeps the seat high; the own status `under` the plate,
    //   since the own cards lie beside the picture towards the middle and the own bet beside the plate;
    // - the bottom row: on the right, away from the side bets' panel, in the middle above the picture, since the
    //   bets lie close on both sides; at the left end high, over the bet that lies beside the picture; the own
    //   status at the right end, whose own cards lie beside the picture on the outer side, beside the plate on the
    //   inner side, low, under the seat's bet (and so the right end's own while the player sits at the left end,
    //   where the side bets' panel then stands beside it), at the left end where another's stands, on the side away
    //   from the own cards, and in the middle of the bottom row at both kinds of table beside the plate on the
    //   left, at the name's height, where the own cards take the picture's right and the bets and the dealer button
    //   the picture's left.
    // Another seat's status stands in one place at every kind of table. Beside the seat's shown cards it stands
    // further out, except where that would take it onto the rail (`shown`, the side it takes while they lie there,
    // and `shownBottom`): at the bottom row's right end, where above them it would meet the seat's dealer button, it
    // stands beside them towards the middle, higher than beside the picture, on the cloth where the bet lay; in the
    // top row, where beside Omaha's four at the picture's height it would reach the rail's curve, lower, at the
    // name's height.
    readonly property var statusPlaces: [
        // The top row's right end, the upper right, the lower right.
        { side: 0, away: -1, bottom: 80, inset: 48, shown: -1, shownBottom: 84,
          own: { side: -1, bottom: 94, inset: 48 } },
        { side: 0, bottom: 80, inset: 48, own: { side: -1, bottom: 136, inset: 78 } },
        { side: -1, bottom: 80, inset: 48,
          own: { side: 0, bottom: 0, inset: 0, under: true } },
        // The bottom row: its right end, its middle, its left end.
        { side: 1, bottom: 80, inset: 48, shown: -1, shownBottom: 58,
          own: { side: -1, bottom: 137, inset: 82 } },
        { side: 0, bottom: 80, inset: 48, own: { side: -1, bottom: 137, inset: 78 } },
        { side: 1, bottom: 32, inset: 48,
          own: { side: 1, bottom: 32, inset: 48 } },
        // The lower left, the upper left, the top row's left end.
        { side: 1, bottom: 44, inset: 48,
          own: { side: 0, bottom: 0, inset: 0, under: true } },
        { side: 0, bottom: 80, inset: 48, own: { side: 1, bottom: 137, inset: 78 } },
        { side: 0, away: 1, bottom: 80, inset: 48, shown: 1, shownBottom: 84,
          own: { side: 1, bottom: 94, inset: 48 } }
    ]

    component BoardCard: Picture {
        required property int place

        objectName: "card" + place
        x: (place - 2) * 98 - width / 2
        y: -height / 2
        width: 90
        height: 126
    }

    objectName: "table"
    // The table's notices a clear gap under the house dealer's picture.
    noticeY: 174
    showsPrint: !firstCard.visible
    cloth: isOmaha ? "blue" : isPrivate ? "purple" : "green"
    title: isOmaha ? qsTr("^omaha_table") : qsTr("^texas_holdem")

    Item {
        objectName: "seatAnchors"
        anchors.fill: parent

        Anchors { objectName: "FivePlayerPosRoot"; points: table.seatPoints; order: table.fivePlaces }
        Anchors { objectName: "NinePlayerPosRoot"; points: table.seatPoints }
    }
    Anchors { objectName: "dealerIconAnchors"; order: table.places; points: table.dealerPoints }
    Anchors { objectName: "betAnchors"; order: table.places; points: table.betPoints }
    // The player's own cards, as large as the felt allows, beside the picture where there is room, clear of its turn
    // ring, so that the picture stands whole and wears the ring of every seat: away from the centre in the top row
    // (Omaha's four a little further out), towards it at the upper sides, between the top bar and the name's letters,
    // and at every seat of a table for five, at the lower sides and in the middle of the bottom row on the picture's
    // right, ending just above the plate, and so too in the middle of the bottom row at a table for nine and, laid
    // straight and smaller (`smallerCards`), at the lower sides and at the bottom row's right end, there on the
    // outer side beside the plate, low over the rail, a clear gap above the actions (`besideTheEnd`), Omaha's four
    // closer together; so too at the bottom row's left end, at full size, low in the corner beside the picture,
    // where the scene's side bets' panel then gives way (`yourCardsInTheCorner`).
    Anchors {
        objectName: "yourCardAnchors"
        order: table.places
        points: [
            Qt.point(table.topRowCards, table.topRowCardsHigh), Qt.point(table.isOmaha ? 411.5 : 429.5, 218.5),
            table.isSmall ? Qt.point(table.isOmaha ? 415.5 : 429.5, -7) : table.besideTheLowerSide(2).cards,
            table.besideTheEnd(3, 1),
            Qt.point(table.isOmaha ? 137.5 : 114.5, -144),
            table.besideTheEnd(5, -1),
            table.isSmall ? Qt.point(table.isOmaha ? -397.5 : -411.5, 32) : table.besideTheLowerSide(6).cards,
            Qt.point(table.isOmaha ? -411.5 : -429.5, 218.5), Qt.point(-table.topRowCards, table.topRowCardsHigh)
        ]
    }
    Anchors {
        objectName: "potAnchors"
        points: [
            Qt.point(0, 122), Qt.point(116, 122), Qt.point(-116, 122), Qt.point(120, -92), Qt.point(-120, -92),
            Qt.point(304, 24), Qt.point(-304, 24), Qt.point(304, -54), Qt.point(-304, -54)
        ]
    }

    // The private table's mark: a padlock before the game's name on the felt, printed like it and giving way with it.
    Place {
        objectName: "privateMark"
        cx: -table.titleWidth / 2 - 24
        cy: -25
        opacity: table.showsPrint ? 1 : 0

        Picture {
            objectName: "picture"
            anchors.centerIn: parent
            width: 28
            height: 28
            visible: false
            opacity: 0.3
            name: "icons/lock"
            tint: Theme.goldLight
        }
    }
    // Below the felt's middle, so that a bet under a plate of the top row stands as far from the board's cards as
    // from its plate, a clear gap from both, and the board as far above the player's own cards at the bottom middle.
    Place {
        objectName: "board"
        cy: -5

        Repeater {
            model: 5

            BoardCard {
                required property int index

                objectName: "slot"
                place: index
                visible: firstCard.visible
                name: "cards/slot"
            }
        }
        BoardCard { id: firstCard; place: 0 }
        BoardCard { place: 1 }
        BoardCard { place: 2 }
        BoardCard { place: 3 }
        BoardCard { place: 4 }
    }
    Picture {
        id: dealerIcon

        readonly property var roomMade: table.roomMade(dealerIcon, "dealers", table.dealerPoints)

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

        Template {
            objectName: "potTemplate"

            // A pot won by a seat that makes room for the player's own cards goes to where the seat is drawn.
            Pot {
                id: pot

                readonly property var roomMade: table.roomMade(pot, "seats", table.seatPoints)

                transform: Translate { x: pot.roomMade.x; y: pot.roomMade.y }
            }
        }
    }
    Item {
        objectName: "bets"
        anchors.fill: parent

        Template {
            objectName: "betTemplate"

            Bet {
                id: bet

                readonly property var roomMade: table.roomMade(bet, "bets", table.betPoints)
                // On its way from or to a seat that makes room for the player's own cards, from or to where it is
                // drawn, along the whole way to its place: the nearer of the two shifts holds.
                readonly property var seatsRoom: table.roomMade(bet, "seats", table.seatPoints, table.betPoints)
                readonly property var shift: seatsRoom.share > roomMade.share ? seatsRoom : roomMade

                // From its place there: it comes round to grow about its middle as it leaves for a pot.
                function leaning(index: int): real {
                    const place = table.leaningBets[index];
                    return table.leanings[index] * table.nearness(bet, place, place);
                }

                lean: roomMade.lean !== 0 ? roomMade.lean
                                          : table.leaningBets.reduce((sum, place, index) => sum + leaning(index), 0)
                transform: Translate {
                    x: bet.shift.x
                    y: bet.shift.y
                }
            }
        }
    }
    // Omaha's four as large as Hold'em's two, each showing its rank and suit under the next, and laid straight, so
    // that the fan fits between two plates of the bottom row.
    // The art leaves a margin round each card's face, which is 90 x 126 at this width.
    // At the upper sides, where they stand between the top bar and the name, Hold'em's two lie straight too.
    HoleCards {
        id: yourCards

        objectName: "yourCards"
        cardWidth: table.smallerCards ? table.yourCardsSmallerWidth : table.yourCardsWidth
        spread: table.yourPlace === 1 || table.yourPlace === 7 || table.smallerCards ? 0 : 5
        omahaSpread: 0
        omahaPitch: table.smallerCards ? 30 : 34
    }
    Item {
        id: seatsLayer

        objectName: "seats"
        anchors.fill: parent

        Template {
            objectName: "seatTemplate"

            BettingSeat {
                id: seat

                // While it makes room for the player's own cards: its bet, dealer button and a pot won go with it.
                readonly property var roomMade: table.roomMade(seat, "seats", table.seatPoints)

                // Where the seat stands: the nearest of the nine places.
                readonly property int place: {
                    const centre = Qt.point(x + width / 2 - table.width / 2, table.height / 2 - y - height / 2);
                    let nearest = 0;
                    for (let index = 1; index < table.seatPoints.length; ++index) {
                        const point = table.seatPoints[index];
                        const best = table.seatPoints[nearest];
                        if (Math.hypot(point.x - centre.x, point.y - centre.y)
                                < Math.hypot(best.x - centre.x, best.y - centre.y))
                            nearest = index;
                    }
                    return nearest;
                }
                // The player's own cards are this seat's, beside its picture.
                readonly property bool holdsYourCards: highlighted && yourCards.shown
                readonly property var statusPlace: holdsYourCards ? table.statusPlaces[place].own
                                                   : (table.roomForYourCards[table.yourPlace]?.statuses ?? {})[place]
                                                     ?? table.statusPlaces[place]

                // Only under cards that lie there whole: under cards that fade the picture stands in full.
                pictureHidden: seatCards.covers
                // How far the own cards lie to the right of the plate's middle.
                readonly property real yourCardsAcross: yourCards.x - x - width / 2
                statusBelow: statusPlace.under === true
                statusSide: seatCards.shown ? statusPlace.shown ?? statusPlace.side : statusPlace.side
                statusAway: statusPlace.away ?? 0
                statusBesideBottom: seatCards.shown ? statusPlace.shownBottom ?? statusPlace.bottom : statusPlace.bottom
                // Beside or above the seat's shown cards, a clear gap from their faces, so that on a phone the pill
                // and the cards read as two things.
                statusAboveBottom: seatCards.shown ? 3 : 8
                statusInset: seatCards.shown ? seatCards.halfWidth + 11 : statusPlace.inset
                ribbonWidth: 148
                plainActionsAlike: true
                // Over its neighbours while it speaks, so that no plate or status of the next seat lies over the
                // message's letters.
                z: chatShown ? 1 : 0
                transform: Translate { x: seat.roomMade.x; y: seat.roomMade.y }
                // A chat message stands where it covers nothing of any seat and nothing covers it. In the top row
                // it stands beside the plate away from the centre, between the plate and the upper side's, level
                // with the name and the money, its foot at the plate's, clear of the seat's shown cards, which reach
                // the plate's ends, in four narrower lines; the status goes above the picture. At the upper sides,
                // where three lines under the plate would reach the lower side's picture, it stands beside the
                // picture towards the middle, above the plates of the top row, clear of the top row's shown cards
                // and of the status above the picture, in three narrower lines. Both stand under the plate while
                // the player's own cards lie beside the picture or near it, where they would cover them. At the
                // lower sides of a table for nine, where the upper side's plate stands close above and the rail
                // beside, it stands beside the seat towards the middle, beyond the player's own cards when they lie
                // there; at a table for five, whose bottom row has no ends, under the plate in two wider lines.
                readonly property bool upperSide: place === 1 || place === 7
                readonly property bool yourCardsNear: yourCards.shown && Math.abs(yourCards.y - y - height / 2) < 100
                                                      && Math.abs(yourCards.x - x - width / 2) < 300
                readonly property bool chatBesideThePlate: (place === 0 || place === 8) && !yourCardsNear
                readonly property bool chatBesideThePicture: upperSide && !yourCardsNear
                readonly property bool chatNarrow: chatBesideThePlate || chatBesideThePicture || chatBesideTheEnd
                chatBelowWhenHigh: true
                chatInsideBy: 8
                // In the middle of the bottom row above the plate a message would cover the board's cards and the
                // winner's ribbon, and the own cards beside the picture: the own message, and at a table for five
                // every seat's, stands beside the plate on the right, on the rail under the own cards, pointing at
                // the plate (at a table for nine the own bet then lies above the picture, `aboveTheOwnPicture`). At
                // the lower sides of a table for five under the plate, at the lower left clear above the side bets'
                // panel, the player's own at the lower right beyond the own cards. All in two wider lines, where
                // three would not fit.
                readonly property bool chatUnderYourCards: place === 4 && (highlighted || table.isSmall)
                readonly property bool chatUnderThePlate: table.isSmall
                                                          && (place === 6 || place === 2 && !holdsYourCards)
                // At the lower sides of a table for nine, where the seat's status and bet take the room beside the
                // picture, the message stands beside the plate towards the middle, level with the name and the
                // money, in two wider lines, rising with the seat, where it rises, by at most 5, clear of the right
                // end's shown cards under it and of the board's last card and its own status above; and so the
                // right end's, while it stands further out under the lower right, beside its plate on the rail under
                // the player's own cards, a little lower, clear of its status. Where the right end stands at its own
                // place, its message stands beside the picture towards the middle, low, ending short of the plate, in
                // three narrower lines, under the lower right's. At the lower left it stands lower, under the money's
                // line, clear of the board's first card and of the left end's cards.
                readonly property bool chatBesideTheName: !table.isSmall && !holdsYourCards
                                                          && (place === 2 || place === 6
                                                              || place === 3 && roomMade.x !== 0)
                readonly property bool chatBesideTheEnd: !table.isSmall && !holdsYourCards
                                                         && place === 3 && roomMade.x === 0
                // Towards the middle: to the right on the left side.
                readonly property int chatTowardsTheMiddle: place === 6 ? 1 : -1
                // Towards the middle from the plate, as far as the player's own cards when they lie level with it.
                readonly property real chatRoom: {
                    const top = y + roomMade.y;
                    const level = yourCards.shown && yourCards.y - yourCards.reach.height < top + height
                                  && yourCards.y + yourCards.reach.height > top + height - 56;
                    const across = yourCards.x - x - roomMade.x - width / 2;
                    if (!level || across * chatTowardsTheMiddle <= 0)
                        return 280;
                    return across < 0 ? -across - yourCards.reach.width - 8 - (width / 2 + 6)
                                      : across - 8 - (width / 2 + 6);
                }
                readonly property bool chatInTwoLines: chatUnderYourCards || chatUnderThePlate || chatBesideTheName
                chatUnder: chatUnderThePlate
                chatLines: chatInTwoLines ? 2 : chatBesideThePlate ? 4 : 3
                // Where the room beside the name is narrow, never narrower than holds a remark of 40 letters whole in
                // its two lines, rather than a column of single words.
                readonly property real chatNarrowest: 200
                chatWidth: chatBesideTheName ? Math.max(chatNarrowest, Math.min(280, chatRoom, chatShortOfTheBoard))
                         : chatInTwoLines ? 280 : chatBesideThePlate ? 178
                         : chatBesideTheEnd ? 190 : chatBesideThePicture ? (table.isOmaha ? 180 : 190)
                         : chatOverTheLeftEnd ? 200 : 220
                // Above the bottom row's left end of a table for nine, narrower, to end short of the board's first
                // card.
                readonly property bool chatOverTheLeftEnd: !table.isSmall && place === 5
                // Beside the lower left's name, low, its middle still above the plate's foot: it reaches no further
                // than 40 under the board's first card, whose left edge stands 241 left of the felt's middle, and
                // meets no more than a sliver of its corner.
                readonly property real chatShortOfTheBoard: place === 6
                    ? -241 + 40 - (table.seatPoints[6].x + roomMade.x) - (width / 2 + 6) : 280
                chatSidePadding: chatNarrow || chatOverTheLeftEnd || place === 6 && chatBesideTheName ? 9 : 14
                chatLineSpacing: chatInTwoLines ? 25 : 0
                chatPadding: chatInTwoLines ? 3 : 7
                chatBeside: chatUnderYourCards ? 1 : chatBesideThePlate ? (place === 0 ? 1 : -1)
                          : chatBesideTheName || chatBesideTheEnd ? chatTowardsTheMiddle
                          : chatUnderThePlate || upperSide && yourCardsNear ? 0
                          : place === 6 || place === 7 ? 1 : place === 2 || place === 1 ? -1 : 0
                // From the plate's middle: beyond the plate's end in the top row, at the upper sides the picture's
                // ring and a gap wide enough to leave its status above it whole; a little further at Omaha, whose
                // four shown cards reach further, and at the upper sides a little narrower there, to end short of
                // the top row's.
                chatBesideInset: chatBesideThePlate ? width / 2 + (table.isOmaha ? 14 : 8)
                               : chatBesideTheName || chatBesideTheEnd ? width / 2 + 6
                               : upperSide ? (table.isOmaha ? 87 : 70)
                               : chatUnderYourCards ? width / 2 + 12
                               : Math.max(width / 2 + 6, holdsYourCards
                                          ? chatBeside * yourCardsAcross + yourCards.reach.width + 8 : 0)
                // Level with the plate's name and money, its foot at the plate's.
                chatLift: chatUnderYourCards || chatBesideThePlate || chatBesideTheName
                          ? (pictureSize - chatDrawnHeight) / 2 - (height - chatDrawnHeight)
                          - (!chatBesideTheName ? 0 : place === 2 ? Math.max(0, -roomMade.y - 5) : place === 6 ? 29 : 4)
                          : chatBesideTheEnd ? (pictureSize - chatDrawnHeight) / 2 - 13
                          : chatUnderTheStatus ? -(statusSlot.height + 4) : 0
                // Under the plate where the seat's own status stands there too, at the player's own seat at the lower
                // left of a table for five: under the status, a small gap from it.
                readonly property bool chatUnderTheStatus: chatUnder && statusBelow
                chatBesideHigh: upperSide
                // Clear of the top of the seat's cards; in the top row and at the upper sides, where above the cards
                // it would stand against the top bar, under the plate, on the cloth where the bet lay.
                readonly property bool ribbonUnder: place === 0 || place === 8 || upperSide
                ribbonBottom: ribbonUnder ? height + 6 + ribbon.height : seatCards.y - seatCards.reach.height - 4.25
                // At the bottom row's right end, standing further out under the lower right while the player's own
                // cards take its place, towards the middle as far as it must to end a gap short of the lower right's
                // plate.
                ribbonShift: place === 3 && !table.isSmall
                             ? Math.min(0, table.seatPoints[2].x - table.seatPoints[3].x - roomMade.x - width - 6) : 0

                HoleCards {
                    id: seatCards

                    objectName: "seatCards"
                    x: 74
                    // A little below the picture's middle, so that the ribbon above them keeps clear of their edge.
                    y: 44
                    z: 3
                    // Each face, inside the art's margin, 60 x 84, as large as others' open cards are at the least:
                    // at the result the player's own lie here too, at this size.
                    cardWidth: 63
                    texasPitch: 52
                    omahaPitch: 29
                }
            }
        }
    }
    // Between rounds, when the board is empty: in the felt's middle, under its lettering.
    StartTimer { objectName: "startTimer"; cy: -80 }

    WinEffect { objectName: "winEffect"; z: 31 }
}
