pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The SuperTen table: eight seats round a dealer at the head. Every list of places runs clockwise from the dealer.
RoomTable {
    id: table

    // The top row stands low enough for its statuses to fit above the pictures under the top bar, as at every other
    // seat, so that no two neighbours' statuses stand side by side between their plates.
    readonly property list<point> seatPoints: [
        Qt.point(262, 176), Qt.point(522, 104), Qt.point(522, -96), Qt.point(282, -190), Qt.point(-282, -190),
        Qt.point(-522, -96), Qt.point(-522, 104), Qt.point(-262, 176)
    ]

    objectName: "table"
    cloth: "teal"
    title: qsTr("^super_ten")
    showsPrint: false

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    // The dealer button by each seat's plate, clear of every plate, of the cards and of the points at the cards' right:
    // top row and upper sides beside the picture, towards the felt's centre; lower sides below the plate's outer corner;
    // bottom row beside the name, away from the centre, since the player's own cards lie towards it.
    Anchors {
        objectName: "dealerIconAnchors"
        points: [
            Qt.point(166, 225), Qt.point(426, 153), Qt.point(578, -189), Qt.point(378, -232), Qt.point(-378, -232),
            Qt.point(-578, -189), Qt.point(-426, 153), Qt.point(-166, 225)
        ]
    }
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(200, 86), Qt.point(364, 90), Qt.point(350, -80), Qt.point(164, -86), Qt.point(-164, -86),
            Qt.point(-350, -80), Qt.point(-364, 90), Qt.point(-200, 86)
        ]
    }
    Anchors {
        objectName: "potAnchors"
        points: [
            Qt.point(0, 36), Qt.point(124, 36), Qt.point(-124, 36), Qt.point(0, -36), Qt.point(124, -36),
            Qt.point(-124, -36), Qt.point(110, 244), Qt.point(-110, 244)
        ]
    }
    // The player's own cards, which get the most room: in the top row between the dealer and the two top bets, at the
    // sides between the side seats' bets, in the bottom row beside the plate, towards the centre.
    Anchors {
        objectName: "yourCardAnchors"
        points: [
            Qt.point(6, 142), Qt.point(329, 2), Qt.point(329, 2), Qt.point(86, -190), Qt.point(-86, -190),
            Qt.point(-329, 2), Qt.point(-329, 2), Qt.point(-6, 142)
        ]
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

        Template { objectName: "betTemplate"; Bet {} }
    }
    Item {
        objectName: "seats"
        anchors.fill: parent

        Template { objectName: "seatTemplate"; SuperTenSeat {} }
    }
    Item {
        id: yourCards

        objectName: "yourCards"
        // Each card shows its index, its suit and most of its face under the next one.
        readonly property real step: 66

        z: 30
        width: 90 + 2 * step
        height: 126

        Repeater {
            model: 3

            Picture {
                required property int index

                objectName: "ownCard" + (index + 1)
                x: index * yourCards.step
                y: 0
                width: 90
                height: 126
                visible: false
                name: "cards/card_back"
            }
        }
    }
    StartTimer { objectName: "startTimer"; cy: 18 }
}
