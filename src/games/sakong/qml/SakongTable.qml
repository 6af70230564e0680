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
    // result takes the place under its plate. The lower sides stand out towards the rail, leaving room between their
    // cards and the bottom seats' for a side's result, long ones too; the bottom row stands low enough for the
    // message beside the banker above its statuses, and high enough for its plates to keep a clear gap above the bet
    // bar. The upper sides stand low enough that their results, which rise beside the plate, keep nearer their own
    // whole seat than the lower side's below; the lower sides low enough that their statuses above the cards stay
    // nearer their own plates than the upper sides'.
    readonly property list<point> seatPoints: [
        Qt.point(0, 157), Qt.point(268, 157), Qt.point(540, 109), Qt.point(542, -115), Qt.point(236, -190),
        Qt.point(-236, -190), Qt.point(-542, -115), Qt.point(-540, 109), Qt.point(-268, 157)
    ]

    // The player's own seat, which the own cards stand by.
    readonly property Item ownSeat: Array.from(seats.children).find(seat => seat.highlighted === true) ?? null
    // The own cards lie over the own seat's picture.
    property bool ownCardsOver: false
    // The own cards are shown under the banker's plate, where the player is the banker.
    property bool ownCardsUnder: false
    // Their edges, top and bottom on the table, which the own seat's points stand beside while the cards lie over its
    // picture or under the banker's plate.
    property real ownCardsLeft: 0
    property real ownCardsRight: 0
    property real ownCardsTop: 0
    property real ownCardsBottom: 0

    objectName: "table"
    cloth: "red"
    title: qsTr("^sakong")
    showsPrint: false
    showsDealer: false
    dealerY: 110
    noticeY: 98

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    // The seat whose middle stands at (`x`, `y`) on the table, or -1.
    function seatAt(x: real, y: real): int {
        return Array.from(seatPoints).findIndex(point => Math.abs(width / 2 + point.x - x) < 1
                                                && Math.abs(height / 2 - point.y - y) < 1);
    }
    // Where each seat's result starts to float up (it rises 50 from there), from the seat's middle, next to its plate
    // and clear of its picture, name, money, cards and points: `x` is the label's edge on its `side` (1 reaching right
    // from it, -1 left, 0 centred on it), `y` its middle, and `widest` its widest. The banker's stands under its plate,
    // here where its status stands there as the float begins, rising up to just under the status's place, since the
    // float's place never moves, a plain gap short of its points under the plate's end, so that the two read as two
    // marks and not as one (where nothing stands there, or its ribbon, it rises higher, to the plate's foot or the
    // ribbon's: `bankersResultAtTheFoot`, `bankersResultUnderTheRibbon`),
    // and its neighbours' under theirs towards the banker's middle, off their own points under the plate's middle and
    // low enough to rise clear of the notice that the banker's seat is empty (outward of them the felt curves away).
    // The sides' stand beside the name towards the felt, the upper sides' under the points and low enough to stay off
    // the plates above all the way up; the lower sides' from beside the plate's top up beside the cards, above the
    // points, high enough to float wholly on the cloth within the rail's gold edge, which curves in below them, and
    // above the bottom seat's cards. The bottom row's stand beside the cards towards the other bottom seat, each in
    // its own half of the cloth between them with a clear gap, their whole float on the cloth above its gold edge
    // (outward the rail's round corner and the side seat above leave no room). Every result floats on the cloth.
    // The banker's where neither its status nor its ribbon stands under its plate as the float begins: from under
    // their place up to the plate's foot, by its points; and where its ribbon, which is lower than the status, stands
    // there: up to just under the ribbon.
    readonly property var bankersResultAtTheFoot: ({ x: 30, y: 138, side: -1, widest: 136 })
    readonly property var bankersResultUnderTheRibbon: ({ x: 30, y: 176, side: -1, widest: 136 })
    // An upper side's result starts `aside` further from its plate, 6 clear of the disc of the lower side's points
    // that stand above their cards' inner corner below it; once its foot has risen 6 past that disc, it leans in to its
    // place beside the plate over the next part of its rise. A lower side's ends 6 under its own points' disc.
    readonly property real asideUntil: 30
    readonly property real asideLeansIn: 10
    // How many of the banker's results rise to the foot of its plate or its ribbon now.
    property int bankersResultsAtTheFoot: 0
    readonly property var resultPlaces: [
        // the banker: under its status's place once risen, by its points
        { x: 30, y: 194, side: -1, widest: 136 },
        { x: -22, y: 150, side: -1, widest: 136 },  // the banker's neighbours
        { x: -83, y: 108, side: -1, widest: 136, aside: 10 },  // the upper sides: 9 beside the plate
        { x: -85, y: -4, side: -1, widest: 136 },  // the lower sides
        { x: -89, y: -20, side: -1, widest: 124 },  // the bottom row: 9 beside the cards
        { x: 89, y: -20, side: 1, widest: 124 },
        { x: 85, y: -4, side: 1, widest: 136 },
        { x: 83, y: 108, side: 1, widest: 136, aside: 10 },
        { x: 22, y: 150, side: 1, widest: 136 }
    ]
    // Each bet towards the felt's centre from its own plate, nearer it than any other seat's. At the sides level with
    // the plate, the upper sides' under the points beside their cards and high enough for the player's own cards over
    // the lower side's picture below; the banker's neighbours' beside the plate's inner end, the middle of a column
    // and its amount level with the plate's foot, so that it stands in line with its seat, the amount just under the
    // plate and off the banker's points and its mark; the bottom row's beside the plate towards the middle, level
    // with the seat and its foot just above the rail's gold edge, as near the plate as the cards above it and the
    // player's own cards over its picture leave room for, so that each of the two reads as its own seat's and the two
    // not as a pair. There its result floats once the bet has gone to the banker or home.
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(0, 110), Qt.point(156, 102), Qt.point(418, 62), Qt.point(402, -85), Qt.point(99, -146),
            Qt.point(-99, -146), Qt.point(-402, -85), Qt.point(-418, 62), Qt.point(-156, 102)
        ]
    }

    // Where the player is the banker, its own cards stand under its plate.
    readonly property bool ownIsBanker: ownSeat !== null && ownSeat.y + ownSeat.height / 2 < 230
                                        && Math.abs(ownSeat.x + ownSeat.width / 2 - width / 2) < 100

    // The jackpot's win in the felt's middle, clear of every seat's name, money, cards and points: plainly below the
    // banker's points under its plate, so that they read as the banker's and not as the panel's, and between the
    // bottom row's cards.
    Place {
        objectName: "jackpot"
        cy: -70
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
        id: stacks

        objectName: "stacks"
        anchors.fill: parent

        // Whether a shown stack, its column or its amount, meets the box at (`x`, `y`), `width` by `height`, on the
        // table.
        function meet(x: real, y: real, width: real, height: real): bool {
            return Array.from(children).some(stack => stack.visible && stack.opacity > 0
                                             && stack.x + stack.drawnRight > x
                                             && stack.x + stack.drawnLeft < x + width && stack.y + stack.height > y
                                             && stack.y < y + height);
        }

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
                ownCardsUnder: table.ownCardsUnder
                ownCardsFrom: table.ownCardsLeft - each.x - each.width / 2
                ownCardsTo: table.ownCardsRight - each.x - each.width / 2
                ownCardsTop: table.ownCardsTop - each.y
                ownCardsBottom: table.ownCardsBottom - each.y
                resultAtTheFoot: table.bankersResultsAtTheFoot > 0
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

                // The instance stands on its seat's middle, and its result floats up from the seat's own place in
                // `table.resultPlaces`, the banker's from the foot of its plate where nothing stands there as the
                // float begins.
                readonly property int seat: table.seatAt(x, y)
                readonly property var place: seat !== 0 || !started || under === "status"
                                             ? table.resultPlaces[seat] ?? table.resultPlaces[0]
                                             : under === "ribbon" ? table.bankersResultUnderTheRibbon
                                             : table.bankersResultAtTheFoot
                // Whether the float has begun, and what stood under the banker's plate then, "ribbon", "status" or
                // "": read once, as the float begins, so that its place never moves while it rises.
                property bool started: false
                property string under: "status"
                readonly property bool atTheFoot: seat === 0 && started && under !== "status" && visible
                onRisenChanged: {
                    if (risen <= 0) {
                        started = false;
                    } else if (!started) {
                        const banker = Array.from(seats.children).find(each => each.isBanker === true);
                        under = banker === undefined || banker.statusSlot.visible ? "status"
                              : banker.wins ? "ribbon" : "";
                        started = true;
                    }
                }
                onAtTheFootChanged: table.bankersResultsAtTheFoot += atTheFoot ? 1 : -1
                Component.onDestruction: {
                    if (atTheFoot)
                        table.bankersResultsAtTheFoot -= 1;
                }
                // The server pays the bets as it floats the results, so a stack may still fly from its spot, to the
                // banker or home, across a result's place as its rise begins: the result is drawn once it has risen
                // past where the flights cross, while no stack lies under it; its rise goes on meanwhile.
                readonly property real risen: -amount.y
                // How far it stands out from its place now, leaning in as it rises.
                readonly property real aside: (place.aside ?? 0)
                                              * Math.max(0, Math.min(1, 1 - (risen - table.asideUntil)
                                                                            / table.asideLeansIn))
                readonly property bool clear: risen >= 8 && !stacks.meet(x + rising.x + amount.x - label.width / 2,
                                                           y + rising.y + amount.y - label.height / 2, label.width,
                                                           label.height)

                Item {
                    id: rising

                    x: result.place.x + result.place.side * (label.width / 2 + result.aside)
                    y: result.place.y

                    // The label: the client writes its text and its colour, green for a win and red for a loss,
                    // and the amount is drawn in that colour, as the rules of the table have it, on the one result
                    // pill of every table.
                    Item {
                        id: amount

                        objectName: "winAmount"
                        property string text
                        property color color

                        ResultPill {
                            id: label

                            anchors.centerIn: parent
                            captionName: "winAmountText"
                            textColor: amount.color
                            // A place beside a seat holds six characters in the body's type, in a pill 2 lower than
                            // the one height, 4 clear of the banker's notice; a longer amount, which the table writes
                            // without separators, keeps the small type in a pill lower still and with less room at
                            // its ends, so that it stays as clear of the neighbouring seats and the notice.
                            fontSize: text.length <= 6 ? Theme.fontBody : Theme.fontSmall
                            height: fontSize === Theme.fontBody ? 34 : 32
                            endPadding: fontSize === Theme.fontBody ? height * 0.4 : height * 0.18
                            visible: text !== "" && result.clear
                            maximumWidth: result.place.widest
                            text: amount.text
                        }
                    }
                }
            }
        }
    }
}
