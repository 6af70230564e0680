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
    // towards the centre, are plainly theirs and not the plates' above them.
    readonly property list<point> seatPoints: [
        Qt.point(0, 182), Qt.point(310, 180), Qt.point(535, 62), Qt.point(515, -118), Qt.point(224, -186),
        Qt.point(-224, -186), Qt.point(-515, -118), Qt.point(-535, 62), Qt.point(-310, 180)
    ]

    // The player's own seat, which the own cards stand by.
    readonly property Item ownSeat: Array.from(seats.children).find(seat => seat.highlighted === true) ?? null

    objectName: "table"
    cloth: "red"
    title: qsTr("^sakong")
    showsPrint: false
    showsDealer: false
    dealerY: 110
    noticeY: 104

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    // Each bet towards the felt's centre from its own plate; at the side seats level with the plate, so that the two
    // seats on a side do not stand their bets in one column between them.
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(0, 110), Qt.point(185, 110), Qt.point(400, 22), Qt.point(380, -110), Qt.point(224, -40),
            Qt.point(-224, -40), Qt.point(-380, -110), Qt.point(-400, 22), Qt.point(-185, 110)
        ]
    }

    Place {
        objectName: "timer"
        cy: -10
        width: 88
        height: 88

        property bool running: false

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surfaceSunken
            opacity: 0.85
            border { width: 3; color: parent.running ? Theme.gold : Theme.outline }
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
    Place {
        objectName: "jackpot"
        cy: -78
        width: 300
        height: 44

        JackpotWin { objectName: "jackpotWin" }
    }
    Place {
        cy: table.noticeY
        z: 20

        Badge {
            objectName: "noBanker"
            anchors.centerIn: parent
            visible: false
            kind: Badge.Info
            maximumWidth: 330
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

        Template { objectName: "seatTemplate"; SakongSeat {} }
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
                // next to its plate and clear of the picture, the name, the money, the cards and the points: the
                // banker's beside its plate, away from its mark and its points, rising to its picture and staying
                // off the countdown below; in the top row beside the cards, outward, where the banker's neighbours
                // and the seats below them stand close; in the bottom row under the plate, rising up to it, since
                // the two seats there face each other across the felt and two results between them could not be told
                // apart, and by then the bottom band holds no actions; elsewhere beside the name, towards the felt.
                readonly property real fromMiddle: x - table.width / 2
                readonly property bool topRow: y < 250
                readonly property bool bottomRow: y > 510
                readonly property bool banker: topRow && Math.abs(fromMiddle) < 100
                readonly property int side: banker || (topRow === fromMiddle > 0) ? 1 : -1
                // From the seat's middle to its plate's edge, and the gap kept from it.
                readonly property real halfSeat: 74
                readonly property real halfHeight: 71
                readonly property real gap: 8
                // How far the float rises.
                readonly property real rise: 50

                Item {
                    x: result.bottomRow ? 0 : result.side * (result.halfSeat + result.gap + label.width / 2)
                    // The banker's rises from its plate's middle to its picture's foot.
                    y: result.bottomRow ? result.halfHeight + result.gap + label.height / 2 + result.rise
                                        : result.banker ? 42 : result.topRow ? -15 : 44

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
                            maximumWidth: 136
                            text: amount.text
                        }
                    }
                }
            }
        }
    }
}
