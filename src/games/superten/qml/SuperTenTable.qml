pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The SuperTen table: eight seats round a dealer at the head. Every list of places runs clockwise from the dealer.
RoomTable {
    id: table

    readonly property list<point> seatPoints: [
        Qt.point(262, 182), Qt.point(522, 104), Qt.point(522, -96), Qt.point(282, -190), Qt.point(-282, -190),
        Qt.point(-522, -96), Qt.point(-522, 104), Qt.point(-262, 182)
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
            Qt.point(166, 231), Qt.point(426, 153), Qt.point(578, -189), Qt.point(378, -232), Qt.point(-378, -232),
            Qt.point(-578, -189), Qt.point(-426, 153), Qt.point(-166, 231)
        ]
    }
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(200, 80), Qt.point(364, 84), Qt.point(350, -80), Qt.point(164, -86), Qt.point(-164, -86),
            Qt.point(-350, -80), Qt.point(-364, 84), Qt.point(-200, 80)
        ]
    }
    Anchors {
        objectName: "potAnchors"
        points: [
            Qt.point(0, 36), Qt.point(124, 36), Qt.point(-124, 36), Qt.point(0, -36), Qt.point(124, -36),
            Qt.point(-124, -36), Qt.point(110, 244), Qt.point(-110, 244)
        ]
    }
    Anchors {
        objectName: "yourCardAnchors"
        points: [
            Qt.point(38, 142), Qt.point(355, 2), Qt.point(355, 2), Qt.point(110, -190), Qt.point(-110, -190),
            Qt.point(-355, 2), Qt.point(-355, 2), Qt.point(-38, 142)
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
        objectName: "yourCards"
        z: 30
        width: 170
        height: 126

        Repeater {
            model: 3

            Picture {
                required property int index

                objectName: "ownCard" + (index + 1)
                x: 85 + (index - 1) * 40 - width / 2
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
