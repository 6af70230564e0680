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
    // How far out the player's own cards lie in the top row, beside the picture: Omaha's four reach further.
    readonly property real topRowCards: isOmaha ? 358 : 340
    readonly property list<int> fivePlaces: [0, 2, 4, 6, 8]
    readonly property list<int> places: isSmall ? [0, 2, 4, 6, 8, 1, 3, 5, 7] : [0, 1, 2, 3, 4, 5, 6, 7, 8]
    // The upper sides stand high and the lower sides low, so that a bet beside a lower side's plate is plainly its own;
    // the lower left a little higher than the lower right, to leave the side bets' panel its corner. The middle of the
    // bottom row stands a little to the left, and the right end and the lower right out, to leave the right end's bet
    // its room between its own seat's cards and the middle seat.
    // The upper sides stand out at the canvas's edges, to leave Omaha's four own cards in the top row their room
    // beside the picture's ring.
    readonly property list<point> seatPoints: [
        Qt.point(215, 178), Qt.point(554, 175), Qt.point(554, -61), Qt.point(341, -198), Qt.point(-10, -200),
        Qt.point(-344, -198), Qt.point(-536, -22), Qt.point(-554, 175), Qt.point(-215, 178)
    ]

    // The bet at the bottom row's right end, where the player's own cards lie close beside it: its pill keeps its end
    // towards the seat where the widest amount ends, and a shorter one grows from there towards the middle.
    readonly property point hugsItsSeat: Qt.point(182, -158)

    component BoardCard: Picture {
        required property int place

        objectName: "card" + place
        x: (place - 2) * 98 - width / 2
        y: -height / 2
        width: 90
        height: 126
    }

    objectName: "table"
    showsPrint: !firstCard.visible
    cloth: isOmaha ? "blue" : isPrivate ? "purple" : "green"
    title: isOmaha ? qsTr("^omaha_table") : qsTr("^texas_holdem")

    Item {
        objectName: "seatAnchors"
        anchors.fill: parent

        Anchors { objectName: "FivePlayerPosRoot"; points: table.seatPoints; order: table.fivePlaces }
        Anchors { objectName: "NinePlayerPosRoot"; points: table.seatPoints }
    }
    // The dealer button on the cloth by its seat, towards the felt's middle and nearer its plate than any other, clear
    // of every plate, status, bet, pot and card: the seats' own, over their pictures, and the player's. In the top row
    // it stands below the plate's outer end, beside the bet; at the upper and right sides beside the plate towards the
    // middle; in the bottom row above the plate, beside the picture (and the player's own cards over it) on the left,
    // where the bottom row's bets leave room (at the right end above the seat's bet); at the lower left above the
    // picture's right, since the side bets' panel takes the corner beside its plate.
    Anchors {
        objectName: "dealerIconAnchors"
        order: table.places
        points: [
            Qt.point(340, 85), Qt.point(420, 83), Qt.point(372, -52), Qt.point(225, -95), Qt.point(-132, -160),
            Qt.point(-226, -110), Qt.point(-441, -57), Qt.point(-420, 83), Qt.point(-340, 85)
        ]
    }
    // Each bet lies between its own seat and the pot, and plainly nearer its own plate than any other: under the plate
    // in the top row and at the upper sides, beside the picture towards the centre at the lower sides, beside the
    // plate on the right in the bottom row, and at the bottom row's right end, where the rail lies beside the plate,
    // beside the picture's left, low above the plate's end and clear of Omaha's four own cards over the picture, on
    // the felt's side, with the dealer button above it.
    Anchors {
        objectName: "betAnchors"
        order: table.places
        points: [
            Qt.point(215, 85), Qt.point(530, 83), Qt.point(386, -12), table.hugsItsSeat, Qt.point(147, -242),
            Qt.point(-187, -242), Qt.point(-349, -14), Qt.point(-530, 83), Qt.point(-215, 85)
        ]
    }
    // The player's own cards, as large as the felt allows: beside the picture away from the centre in the top row,
    // clear of its turn ring (Omaha's four a little further out), and elsewhere over the picture, ending just above
    // the plate (at the upper sides at its top edge, so that they stay under the top bar). A table for five leaves the
    // upper sides free for the lower sides' cards.
    Anchors {
        objectName: "yourCardAnchors"
        order: table.places
        points: [
            Qt.point(table.topRowCards, 197), Qt.point(530, 216), Qt.point(554, table.isSmall ? 85 : -11),
            Qt.point(352, -142), Qt.point(-10, -143), Qt.point(-344, -141), Qt.point(-536, table.isSmall ? 123 : 29),
            Qt.point(-530, 216), Qt.point(-table.topRowCards, 197)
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
    Place {
        objectName: "board"
        cy: 6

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
    Picture { objectName: "dealerIcon"; x: 622; y: 140; width: 36; height: 36; name: "chips/dealer" }
    // Under the seats: a bet comes out from under its seat's plate, and a pot that is won goes in under it, so
    // that neither ever lies over a name or the money.
    Item {
        objectName: "pots"
        anchors.fill: parent

        Template { objectName: "potTemplate"; Pot {} }
    }
    Item {
        objectName: "bets"
        anchors.fill: parent

        Template {
            objectName: "betTemplate"

            Bet {
                // From its place there: it comes round to grow about its middle as it leaves for a pot.
                readonly property real away: Math.hypot(x + width / 2 - table.width / 2 - table.hugsItsSeat.x,
                                                        y + height / 2 - table.height / 2 + table.hugsItsSeat.y)

                lean: Math.max(0, 1 - away / 60)
            }
        }
    }
    Item {
        objectName: "seats"
        anchors.fill: parent

        Template {
            objectName: "seatTemplate"

            // The status stands beside the picture, just above the plate: at the lower sides towards the felt's
            // centre, in the top row away from it and from the house dealer, in the bottom row on the right, away from
            // the side bets' panel. The upper sides and the middle of the bottom row keep it above the picture, where
            // nothing else stands. Beside the player's own cards it stands beside them, as a winner's ribbon does, close
            // to them in the bottom row, and at its right end, where the seat's bet lies low beside them, beside the
            // plate.
            BettingSeat {
                readonly property real across: x + width / 2 - table.width / 2
                readonly property real down: y + height / 2
                readonly property bool atTheUpperSide: Math.abs(across) > 400 && down < 300
                readonly property bool inTheTopRow: Math.abs(across) <= 400 && down < 300
                readonly property bool inTheBottomRow: down > 480
                // The player's own cards lie over this seat's picture, or beside it in the top row.
                readonly property bool holdsYourCards: yourCards.shown && Math.abs(yourCards.x - x - width / 2) < width / 2
                                                       && Math.abs(yourCards.y - y - 44) < 44
                readonly property bool hasYourCardsBeside: yourCards.shown && Math.abs(yourCards.x - x - width / 2) < 250
                                                           && Math.abs(yourCards.y - y - height / 2) < 80

                // Only under cards that lie there whole: under cards that fade the picture stands in full.
                pictureHidden: seatCards.covers || holdsYourCards && yourCards.covers
                // The player's own cards lie over the picture and its ring: the turn's ring goes round them closely,
                // a rounded rectangle clear of their corners, so that the player sees it whole, and plainly that it is
                // their turn; its foot passes under the plate.
                readonly property real ringGap: 1
                ringRadius: holdsYourCards ? yourCards.reach.width + ringGap + 7 : 0
                ringHalfHeight: yourCards.reach.height + ringGap + 7
                ringCorner: 12
                ringCentre: Qt.point(yourCards.x - x, yourCards.y - y)
                // At the upper sides the player's own cards take the picture's place and the slot above it, and the
                // bet lies under the plate: the status stands beside the plate towards the middle, as it does at the
                // bottom row's right end, where the bet lies beside the cards.
                readonly property bool besideThePlate: holdsYourCards && (atTheUpperSide || inTheBottomRow && across > 200)
                statusSide: atTheUpperSide && holdsYourCards ? (across > 0 ? -1 : 1)
                          : inTheBottomRow && holdsYourCards ? 1
                          : atTheUpperSide || inTheBottomRow && Math.abs(across) < 200 ? 0
                          : inTheBottomRow ? 1
                          : inTheTopRow ? (across > 0 === !hasYourCardsBeside ? 1 : -1)
                          : across < 0 ? 1 : -1
                ribbonWidth: 148
                // At the top row and the upper sides a chat message stands under the plate, off the picture.
                chatBelowWhenHigh: true
                // Clear of the top of the seat's cards.
                ribbonBottom: seatCards.y - seatCards.reach.height - 4.25
                // At the lower left the status stands at the top of the picture and the bet below it, beside the plate,
                // since the side bets' panel keeps the seat high; at the lower right the bet stands above the status.
                // In the top row, where the player's own cards lie beside the picture, the status on the house dealer's
                // side stands low, clear of the dealer's picture.
                statusBesideBottom: besideThePlate ? (atTheUpperSide ? 143 : 137) : inTheBottomRow && holdsYourCards ? 84
                                  : inTheTopRow && hasYourCardsBeside ? 94
                                  : across < -400 && !atTheUpperSide ? 40 : 80
                statusInset: seatCards.shown ? seatCards.halfWidth + 4
                           : !holdsYourCards ? 48
                           : besideThePlate ? 78
                           : inTheBottomRow ? yourCards.reach.width + 9
                           : ringRadius + 2

                HoleCards {
                    id: seatCards

                    objectName: "seatCards"
                    x: 74
                    // A little below the picture's middle, so that the ribbon above them keeps clear of their edge.
                    y: 47
                    z: 3
                    cardWidth: 60
                    texasPitch: 52
                    omahaPitch: 29
                }
            }
        }
    }
    // Omaha's four as large as Hold'em's two, each showing its rank and suit under the next, and laid straight, so
    // that the fan fits between two plates of the bottom row.
    // The art leaves a margin round each card's face, which is 90 x 126 at this width.
    HoleCards { id: yourCards; objectName: "yourCards"; cardWidth: 93; spread: 5; omahaSpread: 0; omahaPitch: 34 }
    StartTimer { objectName: "startTimer"; cy: 6 }

    // A banner across the top rail, in one line where the language allows and two at the most.
    Panel {
        objectName: "ticker"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        z: 30
        width: 620
        height: tickerText.implicitHeight + 14
        radius: Theme.radius
        border.color: Theme.gold

        Caption {
            id: tickerText
            objectName: "tickerText"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
            color: Theme.goldLight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    WinEffect { objectName: "winEffect"; z: 31 }
}
