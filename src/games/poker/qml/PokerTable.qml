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

    // The places of every seat, one table for each size of table, by the seat's place round the felt, in the
    // canvas's units from the felt's middle, upwards. Each entry holds:
    // - `plate`: the middle of the seat's plate;
    // - `bet`: where its bet lies, between the seat and the pot and plainly nearer its own plate than any other, and
    //   `lean`, which end of the pill keeps towards the seat where the widest amount ends (1 its right, -1 its left,
    //   0 growing about its middle);
    // - `dealer`: the dealer button, on the cloth by the seat towards the felt's middle, clear of every plate, status,
    //   bet, pot and card;
    // - `cards`: the middle of the player's own cards while the player sits there, beside the picture where there is
    //   room, clear of its turn ring; `smallerCards` where they lie there at 80 x 112 rather than 90 x 126,
    //   `straightCards` where Hold'em's two lie straight, `cardsInTheCorner` where they take the lower left corner and
    //   the side bets' panel gives way;
    // - `status`: on which side of the picture the status stands (`side`: -1 the left, 1 the right, 0 above it), the
    //   slot's lower edge down from the seat's top (`bottom`), from the plate's middle to the slot's near end
    //   (`inset`), the side and lower edge it takes beside the seat's shown cards (`shown`, `shownBottom`), the lower
    //   edge above the picture where it stands over the rail's outer edge otherwise (`above`, wholly beyond it), and
    //   `own` while the player sits there;
    // - `chat`: where the seat's message stands (`ownChat` while the player's own cards lie at the seat, `seatedChat`
    //   while the player sits there), `inward`, the side towards the felt's middle, and `ribbonUnder`, a won round's
    //   ribbon under the plate rather than above the seat's cards;
    // - at a table for nine, where a message stands over the seat's own picture until the seat's cards lie there:
    //   `chatShift`, how far aside it stands from a bet close beside the picture (`chatShiftOut` while the seat
    //   stands further out), `chatWidth`, narrower than three lines take, in four, where a bet lies close on one
    //   side and the side bets' panel on the other, and `ownChatReach`, how far the player's own reaches from the
    //   plate's middle on the side away from the own cards;
    // - `room`: while the player sits there, the places that the seats, bets, dealer buttons and statuses of that and
    //   other seats take instead, by the place of their seat, so that the player's own cards find their room, and
    //   at a table for nine the `chatShift` of a message over the picture of a seat whose bet moves close to it.
    // The message's places: "besideThePlate", beside the plate away from the centre, level with the name and the
    // money; "besideThePicture", beside the picture towards the middle, above the top row's plates; "besideTheName",
    // beside the plate towards the middle, level with the name and the money, in two wider lines; "besideTheEnd",
    // beside the picture towards the middle, low, short of the plate ("besideTheName" while the seat stands further
    // out); "overTheEnd", above the bottom row's left end, ending short of the board's first card; "above", above
    // the plate; "beside", beside the picture towards the middle; "underThePlate", in two wider lines;
    // "besideTheStatus", beside the status under the plate towards the middle, beyond the own dealer button's place
    // there, its top level with the status's, in two wider lines;
    // "underYourCards", beside the plate on the right, on the rail under the own cards; "besideTheRail", beside the
    // plate on the rail on the entry's side (`chatSide`, -1 the left, 1 the right), level with the name and the money,
    // in four narrower lines, clear of the seat's status and bet ("besideTheName" while the seat stands further out);
    // "besideTheFoot", beside the plate on the left, its foot a little under the plate's, in three narrower lines.
    readonly property var nineSeats: {
        const topRight = Qt.point(215, 173);
        const upperRight = Qt.point(554, 170);
        const lowerRight = Qt.point(554, -61);
        const rightEnd = Qt.point(341, -198);
        const middle = Qt.point(-10, -200);
        const leftEnd = Qt.point(-344, -198);
        const lowerLeft = Qt.point(-536, -22);
        const upperLeft = Qt.point(-554, 170);
        const topLeft = Qt.point(-215, 173);
        const lowerRightBet = Qt.point(354, -13);
        const besideTheLowerRight = besideTheLowerSide(lowerRight, -1);
        const besideTheLowerLeft = besideTheLowerSide(lowerLeft, 1);
        return [
            // The top row's right end: its status above the picture, starting inside its ring away from the centre
            // and growing towards the house dealer, since its message stands beside the plate away from the centre;
            // beside its shown cards towards the house dealer, at the name's height, where above them it would reach
            // the top bar. The player's own status beside the picture towards the middle, low, its foot at the
            // plate's top, never over the plate's corner: the own cards lie on the other side.
            {
                plate: topRight, bet: Qt.point(215, 80), lean: 0, dealer: Qt.point(314, 74),
                cards: Qt.point(topRowCards, topRowCardsHigh),
                status: { side: 0, away: -1, above: -2, bottom: 80, inset: 48, shown: -1, shownBottom: 84,
                          own: { side: -1, bottom: 84, inset: 48 } },
                chat: "besideThePlate", ownChat: "underTheOwnCards", inward: -1, ribbonUnder: true,
                room: { bets: { 1: underTheUpperRight }, dealers: { 0: besideTheOwnBet, 1: Qt.point(427, 81) } }
            },
            // The upper right: its status above the picture, where the top row's plate leaves no room beside it; the
            // own status beside the plate towards the middle, under the own cards, since the bet lies under the
            // plate. While the player sits there the top row's right end's status goes beside the picture, low,
            // its foot at the plate's top.
            {
                plate: upperRight, bet: upperRightBet, lean: 0, dealer: upperSidesDealer,
                cards: Qt.point(isOmaha ? 411.5 : 429.5, 218.5), straightCards: true,
                status: { side: 0, bottom: 80, inset: 48, own: { side: -1, bottom: 136, inset: 82 } },
                chat: "besideThePicture", inward: -1, ribbonUnder: true,
                room: { statuses: { 0: { side: -1, bottom: 84, inset: 48 } }, bets: { 1: underTheUpperRight },
                        dealers: { 1: Qt.point(427, 81) } }
            },
            // The lower right: its status towards the centre, under the bet; the own status under the plate, since
            // the own cards lie beside the picture towards the middle and the own bet beside the plate.
            {
                plate: lowerRight, bet: lowerRightBet, lean: 1, dealer: lowerRightDealer,
                cards: besideTheLowerRight.cards, smallerCards: true,
                status: { side: -1, bottom: 80, inset: 48, own: { side: 0, bottom: 0, inset: 0, under: true } },
                chat: "besideTheName", ownChat: "beside", inward: -1,
                room: {
                    seats: { 2: besideTheLowerRight.seat },
                    bets: { 1: Qt.point(underTheUpperRight.x, underTheUpperRight.y + 8), 2: besideTheLowerRight.bet,
                            3: Qt.point(aboveTheRightEnd.x - 48, aboveTheRightEnd.y - 6) },
                    // The right end's message beyond its bet's end, which then lies above the picture's inner side, and
                    // its dealer button a clear gap above its cards shown at the showdown.
                    chatShifts: { 3: 32 },
                    dealers: { 0: Qt.point(321, 85), 1: Qt.point(438, 126), 2: besideTheLowerRight.dealer,
                               3: Qt.point(300, -100), 4: Qt.point(103, -118) }
                }
            },
            // The bottom row's right end: its status beside the plate on the inner side, level with the money, wholly
            // beyond the rail's outer edge, under the bet, the own too, at every moment: beyond the reach of its shown
            // cards, of the own cards, which lie beside the plate on the outer side, low over the rail, and of the side
            // bets' panel, which takes the lower right corner while the player sits at the left end. While the player
            // sits here the lower right stands higher, the own bet a little higher above the own message, which reaches
            // no further over the picture's inner side than leaves the own dealer button room beside the plate's inner
            // end.
            {
                plate: rightEnd, bet: besideTheRightEndsButton, lean: 1, dealer: aboveTheRightEndsPicture,
                chatShift: -12, chatShiftOut: 12, ownChatReach: 60,
                cards: besideTheEnd(rightEnd, true, 1), smallerCards: true,
                status: { side: -1, bottom: 145, inset: 82, own: { side: -1, bottom: 145, inset: 82 } },
                chat: "besideTheRail", chatSide: 1, ownChat: "above", inward: -1,
                room: {
                    seats: { 2: Qt.point(lowerRight.x, lowerRight.y + lowerRightMadeRoomAbove) },
                    bets: { 1: Qt.point(upperRightBet.x, upperRightBet.y + 12),
                            2: Qt.point(lowerRightBet.x + 20, lowerRightBet.y + lowerRightMadeRoomAbove),
                            3: Qt.point(aboveTheRightEnd.x, aboveTheRightEnd.y + 22) },
                    dealers: { 2: Qt.point(lowerRightDealer.x, lowerRightDealer.y + lowerRightMadeRoomAbove),
                               3: Qt.point(246, -180) }
                }
            },
            // The middle of the bottom row: its status above the picture, since the bets lie close on both sides;
            // the own status beside the plate on the left, at the name's height, where the own cards take the
            // picture's right. While the player sits there the right end stands further out with its bet and dealer
            // button (`rightEndMadeRoom`), the lower right a little higher (`lowerRightMadeRoom`), the own bet above
            // the picture and the own dealer button beside it on the left; the right end's status goes beside its
            // plate on the outer side, where its message takes the inner one, and at Omaha, where it stands further
            // out still, beside its plate towards the middle, on the rail level with the money, where the own message
            // under the own cards, narrower then, leaves it room; the lower right a little further out, so that the
            // right end's button above its picture stands plainly farther from the lower right. The lower right's
            // status rises with it, a little above the plate's top, and at Omaha, where the seat rises further, stands
            // beyond the plate's inner end, level with the name; its bet above and its dealer button under the status
            // rise too, so that the right end's picture below stands plainly farther from the button than its plate.
            {
                plate: middle, bet: besideTheMiddle, lean: -1, dealer: Qt.point(107, -118), chatShift: -14,
                cards: Qt.point(isOmaha ? 137.5 : 114.5, -144),
                status: { side: 0, bottom: 80, inset: 48, own: { side: -1, bottom: 145, inset: 78 } },
                chat: "besideTheFoot", seatedChat: "underYourCards", inward: 0,
                room: {
                    seats: { 2: Qt.point(lowerRight.x + (isOmaha ? 2 : 0), lowerRight.y + lowerRightMadeRoom),
                             3: Qt.point(rightEnd.x + rightEndMadeRoom, rightEnd.y) },
                    statuses: isOmaha ? { 2: { side: -1, bottom: 92, inset: 78 },
                                          3: { side: -1, bottom: 145, inset: 78 } }
                                      : { 2: { side: -1, bottom: 84, inset: 48 },
                                          3: { side: 1, bottom: 145, inset: 78 } },
                    bets: { 1: Qt.point(upperRightBet.x, upperRightBet.y + 12),
                            2: Qt.point(lowerRightBet.x, lowerRightBet.y + 4),
                            3: Qt.point(hugsItsSeat.x + rightEndMadeRoom, hugsItsSeat.y), 4: aboveTheOwnPicture },
                    chatShifts: { 3: isOmaha ? 12 : 32 },
                    // At Hold'em the right end's dealer button above its bet, beside the picture's inner side; at
                    // Omaha above the picture's inner side, a clear gap above the four cards shown over it.
                    dealers: {
                        2: Qt.point(lowerRightDealer.x + (isOmaha ? 2 : 0), lowerRightDealer.y + 7),
                        3: isOmaha ? Qt.point(415.3, -100.5) : overTheRightEnd,
                        4: besideTheOwnPicture
                    }
                }
            },
            // The bottom row's left end: its status high, over the bet that lies beside the picture. The own cards
            // take the lower left corner, and the side bets' panel the lower right one.
            {
                plate: leftEnd, bet: besideTheLeftEnd, lean: -1, dealer: Qt.point(-243, -100),
                chatShift: -10, chatWidth: 150, ownChatReach: 64,
                cards: besideTheEnd(leftEnd, false, -1), cardsInTheCorner: true,
                status: { side: 1, bottom: 32, inset: 48, own: { side: 1, bottom: 32, inset: 48 } },
                chat: "overTheEnd", inward: 1
            },
            // The lower left: its status towards the centre at the top of the picture, above the bet, since the side
            // bets' panel keeps the seat high; the own status under the plate. While the player sits there the seat
            // stands lower and a little further out (`lowerLeftMadeRoom`, `lowerLeftMadeRoomOut`).
            {
                plate: lowerLeft, bet: Qt.point(-349, -14), lean: -1, dealer: Qt.point(-431, isOmaha ? -56 : -53),
                cards: besideTheLowerLeft.cards, smallerCards: true,
                status: { side: 1, bottom: 44, inset: 48, own: { side: 0, bottom: 0, inset: 0, under: true } },
                chat: "besideTheName", ownChat: "beside", inward: 1,
                room: {
                    seats: { 6: besideTheLowerLeft.seat },
                    bets: { 6: besideTheLowerLeft.bet, 7: Qt.point(-414, 85) },
                    dealers: isOmaha ? { 6: besideTheLowerLeft.dealer, 8: besideTheOwnBetOnTheLeft }
                                     : { 6: besideTheLowerLeft.dealer }
                }
            },
            // The upper left, as the upper right.
            {
                plate: upperLeft, bet: upperLeftBet, lean: -1,
                dealer: Qt.point(-upperSidesDealer.x, upperSidesDealer.y + 4),
                cards: Qt.point(isOmaha ? -411.5 : -429.5, 218.5), straightCards: true,
                status: { side: 0, bottom: 80, inset: 48, own: { side: 1, bottom: 137, inset: 82 } },
                chat: "besideThePicture", inward: 1, ribbonUnder: true,
                room: { statuses: { 8: { side: 1, bottom: 84, inset: 48 } }, bets: { 7: underTheUpperLeft },
                        dealers: { 7: Qt.point(isOmaha ? -420 : -427, 81) } }
            },
            // The top row's left end, as its right end.
            {
                plate: topLeft, bet: Qt.point(-215, 80), lean: 0, dealer: Qt.point(-314, 74),
                cards: Qt.point(-topRowCards, topRowCardsHigh),
                status: { side: 0, away: 1, above: -2, bottom: 80, inset: 48, shown: 1, shownBottom: 84,
                          own: { side: 1, bottom: 84, inset: 48 } },
                chat: "besideThePlate", ownChat: "underTheOwnCards", inward: 1, ribbonUnder: true,
                room: { bets: { 7: underTheUpperLeft },
                        dealers: { 7: Qt.point(isOmaha ? -420 : -427, 81), 8: besideTheOwnBetOnTheLeft } }
            }
        ];
    }
    // A table for five takes every other place: the top row's ends, the lower sides and the middle of the bottom
    // row, which has no ends. The player's own cards lie beside the picture towards the middle at every seat. The
    // top row stands a little higher than at a table for nine, as high as the house dealer leaves its statuses room,
    // so that a winner's ribbon under its plate keeps a clear gap above the board's first and last cards.
    readonly property var fiveSeats: ({
        0: {
            plate: Qt.point(215, 175), bet: Qt.point(215, 80), lean: 0, dealer: Qt.point(314, 74),
            cards: Qt.point(topRowCards, topRowCardsHigh),
            status: { side: 0, away: -1, above: -2, bottom: 80, inset: 48, shown: -1, shownBottom: 84,
                      own: { side: -1, bottom: 84, inset: 48 } },
            chat: "besideThePlate", ownChat: "underTheOwnCards", inward: -1, ribbonUnder: true,
            room: { dealers: { 0: besideTheOwnBet } }
        },
        // The lower right: while the player sits there the own bet goes under the own cards towards the middle,
        // beside the own dealer button, which keeps its place beside the plate; the message under the plate, but
        // beyond the own cards for the player's own.
        2: {
            plate: Qt.point(554, -61), bet: Qt.point(354, -13), lean: 1, dealer: lowerRightDealer,
            cards: Qt.point(isOmaha ? 415.5 : 429.5, -7),
            status: { side: -1, bottom: 80, inset: 48, own: { side: 0, bottom: 0, inset: 0, under: true } },
            chat: "underThePlate", ownChat: "beside", inward: -1,
            room: { bets: { 2: Qt.point(350, -106) }, dealers: { 2: Qt.point(449, -102) } }
        },
        // The middle: its bet on the cloth beside the picture on the right, above the plate; while the player sits
        // there, where the own cards lie on the picture's right, the own bet goes to the picture's left and the own
        // dealer button above it. Every seat's message here stands under the own cards, beside the plate.
        4: {
            plate: Qt.point(-10, -200), bet: besideTheMiddle, lean: -1, dealer: Qt.point(-132, -160),
            cards: Qt.point(isOmaha ? 137.5 : 114.5, -144),
            status: { side: 0, bottom: 80, inset: 48, own: { side: -1, bottom: 145, inset: 78 } },
            chat: "underYourCards", inward: 0,
            room: { bets: { 4: Qt.point(-167, -177) }, dealers: { 4: Qt.point(-100, -102) } }
        },
        // The lower left: while the player sits there the own bet goes under the own cards towards the middle, over
        // the own dealer button's place, which goes under it, and the top row's left end's button under its plate's
        // inner corner, where the message beside the plate leaves it clear. The message under the plate, clear above
        // the side bets' panel; the player's own beside the own status under the plate, towards the middle, where
        // under the status it would reach the panel.
        6: {
            plate: Qt.point(-536, -22), bet: Qt.point(-349, -14), lean: -1, dealer: Qt.point(-431, isOmaha ? -56 : -53),
            cards: Qt.point(isOmaha ? -397.5 : -411.5, 32),
            status: { side: 1, bottom: 44, inset: 48, own: { side: 0, bottom: 0, inset: 0, under: true } },
            chat: "underThePlate", seatedChat: "besideTheStatus", inward: 1,
            room: {
                bets: { 6: Qt.point(-378, -64) },
                dealers: { 6: Qt.point(-435, -120), 8: besideTheOwnBetOnTheLeft }
            }
        },
        8: {
            plate: Qt.point(-215, 175), bet: Qt.point(-215, 80), lean: 0, dealer: Qt.point(-314, 74),
            cards: Qt.point(-topRowCards, topRowCardsHigh),
            status: { side: 0, away: 1, above: -2, bottom: 80, inset: 48, shown: 1, shownBottom: 84,
                      own: { side: 1, bottom: 84, inset: 48 } },
            chat: "besideThePlate", ownChat: "underTheOwnCards", inward: 1, ribbonUnder: true,
            room: { dealers: { 8: besideTheOwnBetOnTheLeft } }
        }
    })
    // This table's places, by place: a table for five keeps the nine's at the places it does not take, which no seat
    // of its own ever stands at.
    readonly property var spots: isSmall ? nineSeats.map((nine, place) => fiveSeats[place] ?? nine) : nineSeats
    readonly property list<point> seatPoints: spots.map(spot => spot.plate)
    readonly property list<point> betPoints: spots.map(spot => spot.bet)
    readonly property list<point> dealerPoints: spots.map(spot => spot.dealer)
    // The places where a bet lies close beside the player's own cards, and which end it keeps towards its seat
    // there: a shorter amount grows from there towards the middle.
    readonly property var leaningSpots: spots.filter((spot, place) => spot.lean !== 0
                                                     && (!isSmall || fiveSeats[place] !== undefined))

    // The named places that more than one entry takes. The bottom row's middle's bet, on the cloth beside the
    // picture, above the plate, and the left end's likewise, its status above it.
    readonly property point besideTheMiddle: Qt.point(147, -177)
    readonly property point besideTheLeftEnd: Qt.point(-197, -177)
    // The bottom row's right end's bet above the picture towards the middle, its end towards the seat.
    readonly property point aboveTheRightEnd: Qt.point(250, -115)
    // Its dealer button above the picture's inner side, a clear gap above the seat and Omaha's four cards shown over
    // the picture, and far nearer its own plate than the lower right's; the bet beside it towards the middle, short
    // of the middle's dealer button.
    readonly property point aboveTheRightEndsPicture: Qt.point(302.5, -100)
    readonly property point besideTheRightEndsButton: Qt.point(205, -115)
    // The right end's bet and, at Hold'em, its dealer button while it stands further out for the player's own cards
    // in the middle. The button stands beside the picture's inner side, above the bet, so that it reads as that
    // seat's and not as the lower right's, whose plate ends far beyond it.
    readonly property point hugsItsSeat: Qt.point(isOmaha ? 164.5 : 202, -158)
    readonly property point overTheRightEnd: Qt.point(318, -116)
    // The own bet and dealer button while the player sits in the middle of the bottom row at a table for nine: the
    // bet on the cloth above the picture, between it and the board, the button beside the picture on the left.
    readonly property point aboveTheOwnPicture: Qt.point(-42, -96)
    readonly property point besideTheOwnPicture: Qt.point(-110, -138)
    // The upper sides' bets on the cloth under the plate's inner corner, and under the plate where the player's own
    // cards take that place.
    readonly property point upperRightBet: Qt.point(412, 60)
    readonly property point underTheUpperRight: Qt.point(530, 78)
    readonly property point upperLeftBet: Qt.point(-411, 78)
    readonly property point underTheUpperLeft: Qt.point(-530, 78)
    // The own dealer button at the top row's right end, while the player sits there: under the plate's inner corner,
    // beside the own bet towards the middle, clear above the board's fourth card, where the own message takes the room
    // under the own cards; and at its left end, the same on the left.
    readonly property point besideTheOwnBet: Qt.point(100, 86)
    readonly property point besideTheOwnBetOnTheLeft: Qt.point(-besideTheOwnBet.x, besideTheOwnBet.y)
    // The upper sides' dealer button beside the plate's lower inner corner, above the bet's end.
    readonly property point upperSidesDealer: Qt.point(438, 122)
    // The lower right's button beside the plate's inner end, high, close under the status, so that the bottom row's
    // right end's picture below stands plainly farther from it than its own plate.
    readonly property point lowerRightDealer: Qt.point(450, -91)

    // Where the player's own cards lie between close neighbours (`smallerCards`), each face is 80 x 112 rather than
    // 90 x 126, still larger than every other seat's cards.
    readonly property bool smallerCards: spots[yourPlace]?.smallerCards === true
    readonly property bool yourCardsInTheCorner: spots[yourPlace]?.cardsInTheCorner === true
    // The art's width of each of the player's own cards, at both sizes.
    readonly property real yourCardsWidth: 93
    readonly property real yourCardsSmallerWidth: 83
    // The place of the player's own seat, -1 while the player stands.
    readonly property int yourPlace: {
        const seats = Array.from(seatsLayer.children).filter(seat => seat.highlighted === true && seat.visible);
        return seats.length > 0 ? seats[0].place : -1;
    }
    // At a table for nine, while the player sits in the middle of the bottom row, whose own cards then lie beside
    // the picture on the right, the right end's seat stands this much further out, with its bet and dealer button,
    // so that its widest bet keeps a clear gap from the own cards: Omaha's four reach further. At Hold'em no further
    // than leaves its widest status beside the plate on the outer side whole on the canvas, a clear gap from its edge,
    // with the bet a little nearer the seat (`hugsItsSeat`) and the message over the picture beyond the bet's end. At
    // Omaha far enough that its widest status beside the plate on the inner side, on the rail, keeps clear of the own
    // message.
    readonly property real rightEndMadeRoom: isOmaha ? 158 : 80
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
    // At a lower side of a table for nine, where the player's own cards lie beside the picture on the cloth side
    // (`towards` the middle: 1 the right, -1 the left), by the seat as it stands then: the seat itself; the cards,
    // level with the picture's top; the own bet beside the plate under them, its end towards the seat; the own dealer
    // button under the bet's end. The lower left and the lower right mirror each other about their seats.
    function besideTheLowerSide(plate: point, towards: int): var {
        const left = towards > 0;
        const seat = Qt.point(plate.x - (left ? lowerLeftMadeRoomOut : 0),
                              plate.y + (left ? -lowerLeftMadeRoom : lowerRightRisesBy));
        return {
            seat: seat,
            cards: Qt.point(seat.x + towards * (isOmaha ? 142.5 : 125.5), seat.y + 45.5),
            bet: Qt.point(seat.x + towards * 157, seat.y - 33),
            dealer: Qt.point(seat.x + towards * (left ? 104 : 117), seat.y - 71)
        };
    }
    // At a bottom row's end of a table for nine, where the player's own cards lie beside the picture on one side (1
    // the right, -1 the left), their middle: a small gap from the plate, ending low over the rail, a clear gap above
    // the actions. The same for two cards and four, at either size, from the sizes that `yourCards` takes there: the
    // anchors are read before the player sits.
    function besideTheEnd(plate: point, smaller: bool, side: int): point {
        const cardWidth = smaller ? yourCardsSmallerWidth : yourCardsWidth;
        const halfWidth = (isOmaha ? 1.5 * (smaller ? 30 : 34) : 0.5 * yourCards.texasPitch) + cardWidth / 2;
        return Qt.point(plate.x + side * (79.5 + halfWidth), plate.y - 71 + 0.7 * cardWidth);
    }
    // How far an item of a seat at its place stands from it while it makes room for the player's own cards, in the
    // canvas's units: all the way at its place, less as it leaves it, none 60 away; and a bet's lean there, towards
    // its seat. With `towards`, all the way along the line from the place to the one there: a bet on its way between
    // a seat and its place, both drawn further out, keeps the shift the whole way rather than losing it between them.
    function roomMade(item: Item, what: string, points: list<point>, towards: list<point>): var {
        const room = (spots[yourPlace]?.room ?? {})[what] ?? {};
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
    // The player's own cards, as large as the felt allows, where each seat's entry says (`cards`).
    Anchors { objectName: "yourCardAnchors"; order: table.places; points: table.spots.map(spot => spot.cards) }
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
                function leaning(spot: var): real {
                    return spot.lean * table.nearness(bet, spot.bet, spot.bet);
                }

                lean: roomMade.lean !== 0 ? roomMade.lean
                                          : table.leaningSpots.reduce((sum, spot) => sum + leaning(spot), 0)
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
        spread: table.spots[table.yourPlace]?.straightCards === true || table.smallerCards ? 0 : 5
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
                // This seat's places in the table's entry for its place.
                readonly property var spot: table.spots[place]
                // The player's own seat keeps its own status's place at every moment, with the own cards, once they
                // have gone at the showdown or a fold, and between rounds.
                readonly property var statusPlace: highlighted
                                                   ? spot.status.own
                                                   : table.spots[table.yourPlace]?.room?.statuses?.[place]
                                                     ?? spot.status
                // Where its message stands, by the entry's names.
                readonly property string chatPlace: holdsYourCards && spot.ownChat ? spot.ownChat
                                                    : highlighted && spot.seatedChat ? spot.seatedChat : spot.chat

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
                statusAboveBottom: seatCards.shown ? 3 : statusPlace.above ?? 8
                statusInset: statusByThePlate ? Math.max(statusPlace.inset, width / 2 + 4)
                           : seatCards.shown ? seatCards.halfWidth + 11 : statusPlace.inset
                // A status level with the plate stands beyond the plate's end, whole, at every moment: the seat's
                // shown cards, over the picture, never reach it there.
                readonly property bool statusByThePlate: statusBeside && statusBesideBottom - 40 >= height - 58 - 4
                ribbonWidth: 148
                plainActionsAlike: true
                // At a table for nine, where a message stands over the speaker's picture, the seat's emoji stands over
                // the message; at every seat the turn ring over both.
                emojiOverChat: chatOverThePicture
                turnRingOverChat: true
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
                readonly property bool upperSide: spot.chat === "besideThePicture"
                readonly property bool yourCardsNear: yourCards.shown && Math.abs(yourCards.y - y - height / 2) < 100
                                                      && Math.abs(yourCards.x - x - width / 2) < 300
                readonly property bool chatBesideThePlate: chatPlace === "besideThePlate" && !yourCardsNear
                                                           || chatBesideTheRail
                // On the rail beside the plate, on the entry's side, level with the name and the money, wherever
                // the player's own cards lie; beside the name towards the middle while the seat stands further out.
                readonly property bool chatBesideTheRail: chatPlace === "besideTheRail" && roomMade.x === 0
                readonly property bool chatBesideThePicture: chatPlace === "besideThePicture" && !yourCardsNear
                readonly property bool chatNarrow: chatBesideThePlate || chatBesideThePicture || chatBesideTheEnd
                                                   || chatUnderTheOwnCards || chatBesideTheFoot
                // In the middle of the bottom row of a table for nine, beside the plate on the left, between the left
                // end's plate and the own, its foot a little under the plate's: above the plate it would stand over
                // the seat's status and the board's cards, and under the left end's bet it has room for three lines.
                readonly property bool chatBesideTheFoot: chatPlace === "besideTheFoot"
                // At a table for nine, where the seats stand close round the felt and their bets close beside the
                // pictures, a message stands over the seat's own picture and status, its foot a small gap above the
                // plate, in three lines as wide as the seat allows, without a tail: so it reads as the speaker's, and
                // leaves the name and the money, the neighbours' bets, marks and cards and the board clear. The
                // entry's `chatShift` moves it aside, away from a bet close beside the picture (`chatShiftOut` while
                // the seat stands further out for the player's own cards). The player's own message in the middle of
                // the bottom row keeps its place on the rail under the own cards (`seatedChat`). Once the seat's
                // cards lie over the picture, at the showdown, it stands in the entry's `chat` place instead, where
                // the bets lay.
                readonly property bool chatOverThePicture: !table.isSmall && !seatCards.shown
                                                           && !(highlighted && spot.seatedChat !== undefined)
                readonly property real chatOverThePictureWidth: 186
                readonly property real chatOverThePictureRoom: Math.min(
                    spot.chatWidth ?? chatOverThePictureWidth,
                    ownChatRoom ? Math.abs(ownChatRoom.near - ownChatRoom.far) : chatOverThePictureWidth)
                readonly property bool chatNarrowed: chatOverThePictureRoom < chatOverThePictureWidth
                chatAboveBottom: chatOverThePicture ? height - 58 - 2 : -6
                chatTailSize: chatOverThePicture ? 0 : 14
                chatShift: !chatOverThePicture ? 0
                         : ownChatRoom ? ownChatRoom.near - ownChatRoom.side * chatDrawnWidth / 2
                         : table.spots[table.yourPlace]?.room?.chatShifts?.[place]
                           ?? (roomMade.x !== 0 ? spot.chatShiftOut ?? 0 : spot.chatShift ?? 0)
                // At the player's own seat, where the own cards lie level with the picture, the message keeps a gap
                // from them (`near`, from the plate's middle, on the cards' `side`) and reaches no further than the
                // canvas's edge, or the entry's `ownChatReach` from the plate's middle, on the other side (`far`): in
                // four narrower lines where that leaves less than three need.
                readonly property var ownChatRoom: {
                    const bottom = y + roomMade.y + chatAboveBottom;
                    if (!holdsYourCards || yourCards.y - yourCards.reach.height > bottom
                            || yourCards.y + yourCards.reach.height < bottom - chatTallest)
                        return null;
                    const side = Math.sign(yourCardsAcross);
                    const middle = x + roomMade.x + width / 2;
                    const edge = side > 0 ? 8 - middle : table.width - 8 - middle;
                    const reach = spot.ownChatReach;
                    return {
                        side: side,
                        near: yourCardsAcross - side * (yourCards.reach.width + 6),
                        far: reach === undefined ? edge : side > 0 ? Math.max(edge, -reach) : Math.min(edge, reach)
                    };
                }
                // The height of four lines over the picture.
                readonly property real chatTallest: 4 * 22 + 6
                chatBelowWhenHigh: !chatOverThePicture
                chatInsideBy: 8
                // In the middle of the bottom row above the plate a message would cover the board's cards and the
                // winner's ribbon, and the own cards beside the picture: the own message, and at a table for five
                // every seat's, stands beside the plate on the right, on the rail under the own cards, pointing at
                // the plate (at a table for nine the own bet then lies above the picture, `aboveTheOwnPicture`). At
                // the lower sides of a table for five under the plate, at the lower left clear above the side bets'
                // panel, the player's own at the lower right beyond the own cards. All in two wider lines, where
                // three would not fit; at Omaha's table for nine the own one narrower, closer to the plate and to its
                // letters, leaving the right end's status, which stands further out then, room on the rail beyond it.
                readonly property bool chatUnderYourCards: chatPlace === "underYourCards"
                readonly property bool chatUnderYourCardsNarrower: chatUnderYourCards && table.isOmaha && !table.isSmall
                readonly property bool chatUnderThePlate: chatPlace === "underThePlate"
                readonly property bool chatBesideTheStatus: chatPlace === "besideTheStatus"
                // At the top row's right end the player's own message stands beside the plate away from the centre,
                // under the own cards, from the art's margin under their faces, in four narrower, closer lines, short
                // of the upper side's plate and bet and above the lower right's bet; wider at a table for five, which
                // has no upper side, and a little further out, a clear gap from the own bet under the plate.
                readonly property bool chatUnderTheOwnCards: chatPlace === "underTheOwnCards"
                // At the lower sides of a table for nine, where the seat's status and bet take the room beside the
                // picture, the message stands beside the plate towards the middle, level with the name and the
                // money, in two wider lines, rising with the seat, where it rises, by at most 5, clear of the right
                // end's shown cards under it and of the board's last card and its own status above; and so the
                // right end's, while it stands further out under the lower right, beside its plate on the rail under
                // the player's own cards, a little lower, clear of its status. Where the right end stands at its own
                // place, its message stands on the rail beside the plate on the outer side, clear of its bet and its
                // status on the inner side, under the lower right's plate. At the lower left it stands lower, under the
                // money's
                // line, clear of the board's first card and of the left end's cards.
                readonly property bool chatBesideTheName: chatPlace === "besideTheName"
                                                          || chatByTheEnd && roomMade.x !== 0
                readonly property bool chatByTheEnd: chatPlace === "besideTheEnd" || chatPlace === "besideTheRail"
                readonly property bool chatBesideTheEnd: chatPlace === "besideTheEnd" && roomMade.x === 0
                // Towards the middle: to the right on the left side.
                readonly property int chatTowardsTheMiddle: spot.inward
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
                                                       || chatBesideTheStatus
                chatUnder: chatUnderThePlate && !chatOverThePicture
                chatLines: chatOverThePicture ? (chatNarrowed ? 4 : 3)
                         : chatInTwoLines ? 2 : chatBesideThePlate || chatUnderTheOwnCards ? 4 : 3
                // Where the room beside the name is narrow, never narrower than holds a remark of 40 letters whole in
                // its two lines, rather than a column of single words.
                readonly property real chatNarrowest: 200
                chatWidth: chatOverThePicture ? chatOverThePictureRoom
                         : chatBesideTheName ? Math.max(chatNarrowest, Math.min(280, chatRoom, chatShortOfTheBoard))
                         : chatUnderYourCardsNarrower ? 214
                         : chatInTwoLines ? 280 : chatBesideThePlate ? 178
                         : chatUnderTheOwnCards ? (table.isSmall ? 220 : 168)
                         : chatBesideTheEnd ? 190 : chatBesideThePicture ? (table.isOmaha ? 180 : 190)
                         : chatBesideTheFoot ? 178
                         : chatOverTheLeftEnd ? 200 : 220
                // Above the bottom row's left end of a table for nine, narrower, to end short of the board's first
                // card.
                readonly property bool chatOverTheLeftEnd: chatPlace === "overTheEnd"
                // Beside the lower left's name, low, its middle still above the plate's foot: it reaches no further
                // than 40 under the board's first card, whose left edge stands 241 left of the felt's middle, and
                // meets no more than a sliver of its corner.
                readonly property real chatShortOfTheBoard: place === 6
                    ? -241 + 40 - (table.seatPoints[6].x + roomMade.x) - (width / 2 + 6) : 280
                chatSidePadding: chatOverThePicture ? 6 : chatBesideTheFoot || chatUnderYourCardsNarrower ? 6
                               : chatNarrow || chatOverTheLeftEnd || place === 6 && chatBesideTheName ? 9 : 14
                chatLineSpacing: chatOverThePicture ? 22 : chatInTwoLines ? 25 : 0
                chatPadding: chatOverThePicture ? 0
                           : chatInTwoLines || chatUnderTheOwnCards || chatBesideTheRail || chatBesideTheFoot ? 3 : 7
                // While the seat goes to another place its new entry may come a moment before the names read from
                // it: an entry without `chatSide` is a rail's side of none.
                chatBeside: chatOverThePicture ? 0 : chatUnderYourCards ? 1 : chatBesideTheRail ? spot.chatSide ?? 0
                          : chatBesideThePlate || chatUnderTheOwnCards ? -spot.inward
                          : chatBesideTheName || chatBesideTheEnd ? chatTowardsTheMiddle
                          : chatBesideTheFoot ? -1
                          : chatUnderThePlate || upperSide && yourCardsNear ? 0
                          : chatPlace === "beside" || chatBesideThePicture || chatBesideTheStatus ? spot.inward : 0
                // From the plate's middle: beyond the plate's end in the top row, at the upper sides the picture's
                // ring and a gap wide enough to leave its status above it whole; a little further at Omaha, whose
                // four shown cards reach further, and at the upper sides a little narrower there, to end short of
                // the top row's.
                chatBesideInset: chatBesideThePlate ? width / 2 + (table.isOmaha ? 14 : 8)
                               : chatBesideTheName || chatBesideTheEnd ? width / 2 + 6
                               : chatBesideTheStatus ? width / 2 + 52
                               : chatBesideTheFoot ? width / 2 + 4
                               : upperSide ? (table.isOmaha ? 87 : 70)
                               : chatUnderYourCards ? width / 2 + (chatUnderYourCardsNarrower ? 6 : 12)
                               : chatUnderTheOwnCards ? width / 2 + (table.isSmall ? 8 : 6)
                               : Math.max(width / 2 + 6, holdsYourCards
                                          ? chatBeside * yourCardsAcross + yourCards.reach.width + 8 : 0)
                // Level with the plate's name and money, its foot at the plate's.
                chatLift: chatOverThePicture ? 0 : chatUnderYourCards || chatBesideThePlate || chatBesideTheName
                          ? (pictureSize - chatDrawnHeight) / 2 - (height - chatDrawnHeight)
                          - (!chatBesideTheName ? 0 : place === 2 ? Math.max(0, -roomMade.y - 5) : place === 6 ? 29 : 4)
                          : chatBesideTheEnd ? (pictureSize - chatDrawnHeight) / 2 - 13
                          : chatBesideTheFoot ? (pictureSize - chatDrawnHeight) / 2 - (height + 12 - chatDrawnHeight)
                          : chatUnderTheOwnCards ? (pictureSize - chatDrawnHeight) / 2
                                                   - (yourCards.y + yourCards.reach.height - y)
                          : chatUnderTheStatus ? -(statusSlot.height + 4)
                          : chatBesideTheStatus ? (pictureSize - chatDrawnHeight) / 2 - (height + 2) : 0
                // Under the plate where the seat's own status stands there too, at the player's own seat at the lower
                // right of a table for five before the own cards are dealt: under the status, a small gap from it.
                readonly property bool chatUnderTheStatus: chatUnder && statusBelow
                chatBesideHigh: upperSide
                // Clear of the top of the seat's cards; in the top row and at the upper sides, where above the cards
                // it would stand against the top bar, under the plate, on the cloth where the bet lay.
                readonly property bool ribbonUnder: spot.ribbonUnder === true
                // The same at both sizes of table, so that a winner's ribbon stands in one place at every poker table.
                ribbonBottom: ribbonUnder ? height + 6 + ribbon.height
                                          : seatCards.y - seatCards.reach.height - 4.25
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
