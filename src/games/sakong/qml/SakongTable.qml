pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The banker's table: seat 0 at the head, the eight players round it. Every list of places starts at the banker and
// runs clockwise.
RoomTable {
    id: table

    // The two seats beside the banker stand in far enough that the points at the upper sides, beside their cards
    // towards the centre, are plainly theirs and not the plates' above them, and low enough for their statuses above
    // their cards under the top bar. The lower sides stand wholly above the bottom row; the upper sides stand high
    // enough above them for the lower sides' statuses, with a clear gap to the plate above and the cards below. The
    // banker stands low enough for its status above its cards under the top bar, as at every other seat, since its
    // result takes the place under its plate.
    readonly property list<point> seatPoints: [
        Qt.point(0, 167), Qt.point(290, 160), Qt.point(535, 111), Qt.point(535, -109), Qt.point(224, -186),
        Qt.point(-224, -186), Qt.point(-535, -109), Qt.point(-535, 111), Qt.point(-290, 160)
    ]

    // The player's own seat, which the own cards stand by.
    readonly property Item ownSeat: Array.from(seats.children).find(seat => seat.highlighted === true) ?? null
    // The own cards lie over the own seat's picture.
    property bool ownCardsOver: false
    // Their edges on the table, which the own seat's points stand beside while the cards lie over its picture.
    property real ownCardsLeft: 0
    property real ownCardsRight: 0

    objectName: "table"
    cloth: "red"
    title: qsTr("^sakong")
    showsPrint: false
    showsDealer: false
    dealerY: 110
    noticeY: 96

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    // Each bet towards the felt's centre from its own plate; at the sides level with the plate, the upper sides' close
    // beside it, so that the two seats on a side do not stand their bets in one column between them. The banker's
    // neighbours stand far enough in for an upper side's full column of chips to pass clear of their plates, and the
    // lower sides low enough for the player's own cards over a lower side's picture to keep clear of the upper side's
    // bet.
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(0, 110), Qt.point(165, 110), Qt.point(420, 76), Qt.point(400, -147), Qt.point(224, -60),
            Qt.point(-224, -60), Qt.point(-400, -147), Qt.point(-420, 76), Qt.point(-165, 110)
        ]
    }

    // Where the player is the banker, its own cards stand under its plate, and the timer below them.
    readonly property bool ownIsBanker: ownSeat !== null && ownSeat.y + ownSeat.height / 2 < 230
                                        && Math.abs(ownSeat.x + ownSeat.width / 2 - width / 2) < 100

    readonly property bool ownInTheBottomRow: ownSeat !== null && ownSeat.y + ownSeat.height / 2 > 500
                                              && Math.abs(ownSeat.x + ownSeat.width / 2 - width / 2) > 100

    Place {
        objectName: "timer"
        // Low enough for the banker's result, which rises from under its plate to it, and where the player is the
        // banker for the own cards under its plate; higher where the player sits in the bottom row, so that it stands
        // well clear of the own cards there and does not read as their points.
        cy: table.ownIsBanker ? -90 : table.ownInTheBottomRow ? -36 : -50
        width: 88
        height: 88

        property bool running: false
        // The count's whole length and the seconds left of it, which its ring drains by.
        property int total: 0
        property int secondsLeft: 0

        // In the look of the turn timers, a dark dial whose ring drains as the time runs, so that it reads as time
        // and not as the gold coin of a hand's points.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surfaceSunken
            opacity: 0.85
            border { width: 7; color: Theme.outline }
        }
        Ring {
            objectName: "timerRing"
            anchors.fill: parent
            thickness: 7
            color: Theme.turn
            fill: parent.running && parent.total > 0 ? parent.secondsLeft / parent.total : 0
        }
        Picture {
            objectName: "digit"
            anchors.centerIn: parent
            width: 40
            height: 60
            opacity: parent.running ? 1 : 0.35
            name: "digits/0"
        }
    }
    // The jackpot's win in the felt's middle, clear of every seat's name, money and cards.
    Place {
        objectName: "jackpot"
        cy: -15
        width: 300
        height: 44

        JackpotWin { objectName: "jackpotWin" }
    }
    Place {
        cy: table.noticeY
        z: 20

        Notice {
            objectName: "noBanker"
            anchors.centerIn: parent
            visible: false
            // Narrow enough that the banker's neighbours' longest results rise clear of it.
            maximumWidth: 280
            text: qsTr("^waiting_for_banker")
        }
    }
    // Under the seats: a stack that is paid to a seat, or taken to the banker, goes in under its plate.
    Item {
        objectName: "stacks"
        anchors.fill: parent

        Template { objectName: "stackTemplate"; ChipStack {} }
    }
    Item {
        id: seats

        objectName: "seats"
        anchors.fill: parent

        Template {
            objectName: "seatTemplate"

            SakongSeat {
                id: each

                ownCardsOver: table.ownCardsOver
                ownCardsFrom: table.ownCardsLeft - each.x - each.width / 2
                ownCardsTo: table.ownCardsRight - each.x - each.width / 2
            }
        }
    }
    Item {
        objectName: "winAmounts"
        anchors.fill: parent
        z: 8

        Template {
            objectName: "winAmountTemplate"

            Item {
                id: result

                // The instance stands on the seat's middle, and its result floats up from the seat's own place,
                // next to its plate and clear of the picture, the name, the money, the cards and the points: in the
                // top row under the plate, rising up to it, the banker's centred under its plate and its neighbours'
                // towards the banker's middle from their own (outward of them the felt curves away); in the bottom
                // row beside the plate, level with it, towards the other bottom seat, since outward the rail's round
                // corner and the side seat above leave no room, each in its own half of the felt between the two;
                // elsewhere beside the name, towards the felt, under the points.
                readonly property real fromMiddle: x - table.width / 2
                readonly property bool topRow: y < 230
                readonly property bool bottomRow: y > 510
                // The upper sides' results start under the plate, low enough to stay off the plates above them all
                // the way up.
                readonly property bool upperSide: !topRow && y < 360
                readonly property bool banker: topRow && Math.abs(fromMiddle) < 100
                readonly property int inwards: fromMiddle < 0 ? 1 : -1
                // From the seat's middle to its plate's edge, and the gap kept from it.
                readonly property real halfSeat: 74
                readonly property real halfHeight: 71
                readonly property real gap: 8
                // How far the float rises.
                readonly property real rise: 50
                // From a banker's neighbour's middle to its result under the plate.
                readonly property real underPlateStart: 14
                // From the bottom seats' middle to the felt's lower edge, which their results keep above.
                readonly property real feltBelow: 44
                // From the bottom seats' middle to the outer edge of their cards, which reach past the plate.
                readonly property real cardsHalf: 80

                Item {
                    x: result.banker ? 0
                                     : result.topRow ? result.inwards * (result.underPlateStart + label.width / 2)
                                                     : result.inwards * ((result.bottomRow ? result.cardsHalf
                                                                                           : result.halfSeat)
                                                                         + result.gap + label.width / 2)
                    y: result.topRow ? result.halfHeight + result.gap + label.height / 2 + result.rise
                                     : result.bottomRow ? result.feltBelow - label.height / 2
                                                        : result.upperSide ? 110 : 48

                    // The label: the client writes its text and its colour, green for a win and red for a loss,
                    // and the amount is drawn in that colour on a dark pill, as the rules of the table have it.
                    Item {
                        id: amount

                        objectName: "winAmount"
                        property string text
                        property color color

                        Badge {
                            id: label

                            anchors.centerIn: parent
                            captionName: "winAmountText"
                            textColor: amount.color
                            visible: text !== ""
                            // In the bottom row two results share the felt between the two seats, each in its
                            // own half with a clear gap between them.
                            maximumWidth: result.bottomRow ? 124 : 136
                            text: amount.text
                        }
                    }
                }
            }
        }
    }
}
