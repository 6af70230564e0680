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
    readonly property list<int> fivePlaces: [0, 2, 4, 6, 8]
    readonly property list<int> places: isSmall ? [0, 2, 4, 6, 8, 1, 3, 5, 7] : [0, 1, 2, 3, 4, 5, 6, 7, 8]
    readonly property list<point> seatPoints: [
        Qt.point(215, 196), Qt.point(524, 148), Qt.point(536, -56), Qt.point(344, -198), Qt.point(0, -200),
        Qt.point(-344, -198), Qt.point(-536, -56), Qt.point(-524, 148), Qt.point(-215, 196)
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
    showsPrint: !firstCard.visible
    cloth: isOmaha ? "blue" : isPrivate ? "purple" : "green"
    title: isOmaha ? qsTr("^omaha_table") : qsTr("^texas_holdem")

    Item {
        objectName: "seatAnchors"
        anchors.fill: parent

        Anchors { objectName: "FivePlayerPosRoot"; points: table.seatPoints; order: table.fivePlaces }
        Anchors { objectName: "NinePlayerPosRoot"; points: table.seatPoints }
    }
    // The dealer button by each seat's plate, clear of every plate and of the cards: the seats' own, over their pictures,
    // and the player's, beside the plate towards the felt's centre. Top row: beside the picture, towards the centre;
    // the sides: beside the picture away from the centre, and lower down below the right plate's outer corner and
    // beside the left plate towards the centre, where the side bets' notes fill the corner below it; bottom row:
    // beside the name, away from the centre; the middle of the bottom row: above the plate's corner, clear of its
    // status and of either neighbour's own cards.
    Anchors {
        objectName: "dealerIconAnchors"
        order: table.places
        points: [
            Qt.point(119, 245), Qt.point(620, 197), Qt.point(592, -149), Qt.point(440, -240), Qt.point(-96, -111),
            Qt.point(-440, -240), Qt.point(-440, -98), Qt.point(-620, 197), Qt.point(-119, 245)
        ]
    }
    Anchors {
        objectName: "betAnchors"
        order: table.places
        points: [
            Qt.point(236, 102), Qt.point(378, 98), Qt.point(400, 38), Qt.point(226, -104), Qt.point(0, -82),
            Qt.point(-226, -104), Qt.point(-400, 38), Qt.point(-378, 98), Qt.point(-236, 102)
        ]
    }
    Anchors {
        objectName: "yourCardAnchors"
        order: table.places
        points: [
            Qt.point(336, 214), Qt.point(404, 214), Qt.point(362, -44), Qt.point(172, -196), Qt.point(172, -196),
            Qt.point(-172, -196), Qt.point(-326, -44), Qt.point(-404, 214), Qt.point(-336, 214)
        ]
    }
    Anchors {
        objectName: "potAnchors"
        points: [
            Qt.point(0, 122), Qt.point(116, 122), Qt.point(-116, 122), Qt.point(112, -86), Qt.point(-112, -86),
            Qt.point(304, 24), Qt.point(-304, 24), Qt.point(304, -54), Qt.point(-304, -54)
        ]
    }

    Place {
        objectName: "privateMark"
        cy: -62

        Picture {
            objectName: "picture"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: false
            opacity: 0.3
            name: "icons/lock"
            tint: Theme.goldLight
        }
    }
    Place {
        objectName: "board"
        cy: 18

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

        Template { objectName: "betTemplate"; Bet {} }
    }
    Item {
        objectName: "seats"
        anchors.fill: parent

        Template {
            objectName: "seatTemplate"

            BettingSeat {
                pictureHidden: seatCards.shown
                statusInset: seatCards.shown ? seatCards.halfWidth + 4 : 44

                HoleCards {
                    id: seatCards

                    objectName: "seatCards"
                    x: 74
                    y: 44
                    z: 3
                    cardWidth: 62
                    texasPitch: 52
                    omahaPitch: 29
                }
            }
        }
    }
    // Narrow enough to lie between two seats of the top row, overlapping only the player's own, and open enough that
    // each of Omaha's four shows its rank and suit.
    HoleCards { objectName: "yourCards"; spread: 5; omahaPitch: 32; omahaCardWidth: 78 }
    StartTimer { objectName: "startTimer"; cy: 18 }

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
