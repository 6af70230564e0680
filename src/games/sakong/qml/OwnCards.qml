pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of a FlipCardViewController: the player's three cards, large, by the player's own seat and some units clear
// of the plates, and the button that shows them to everyone, which stands with the actions: its centre's place on the
// canvas is `actionPlace`. Where the player sits in the bottom row the cards stand against the own seat, level with
// it, towards the centre and far from the other bottom seat, so that they plainly are the player's; at the banker's
// seat under its plate; elsewhere over the own seat's picture, which they take the place of while they lie there
// whole, ending just above its plate: beside a seat there the felt holds the bets of its neighbours and its own, and
// between the two bottom seats they read as theirs.
Item {
    id: panel

    property point actionPlace: Qt.point(1143, 676)
    // The player's own seat, or null.
    property Item ownSeat: null
    // From one card to the next: each shows its index, its suit and half its face under the next, so that over a side
    // seat's picture they reach little past its plate and leave the felt beside them to its bet. The cards' places
    // are taken once, when they are made.
    readonly property real pitch: 48
    readonly property real cardWidth: 88
    // From the own seat's cards, which reach past its plate's edges, to these.
    readonly property real clear: 8
    readonly property real ownMiddle: ownSeat ? ownSeat.x + ownSeat.width / 2 : 640
    readonly property bool byTheOwnSeat: ownSeat !== null && ownSeat.y + ownSeat.height / 2 > 500
                                         && Math.abs(ownMiddle - 640) > 100
    // Half of the own seat's three cards, which lie over its picture.
    readonly property real seatCardsHalf: 80
    // The own seat is the banker's.
    property bool underTheBanker: false
    readonly property bool overTheOwnSeat: ownSeat !== null && !byTheOwnSeat && !underTheBanker
    // Over the own seat's picture and whole, so that the picture gives them its place.
    readonly property bool coversTheOwnPicture: overTheOwnSeat && visible && opacity >= 1
    // The plate is the seat's lower 58; the cards end this far above it.
    readonly property real abovePlate: 8
    // The canvas's edge, which the cards keep clear of.
    readonly property real edge: 12

    component OwnCard: Picture {
        required property int place

        objectName: "ownCard" + place
        x: (place - 1) * panel.pitch
        y: 0
        width: panel.cardWidth
        height: 123
        name: "cards/card_back"
    }

    x: overTheOwnSeat ? Math.max(edge, Math.min(1280 - edge - width, ownMiddle - width / 2))
                      : !byTheOwnSeat ? 640 - width / 2
                                      : ownMiddle < 640 ? ownMiddle + seatCardsHalf + clear
                                                        : ownMiddle - seatCardsHalf - clear - width
    // Under the banker's plate stands its reservation, which a seat that holds cards has not. Beside a bottom seat
    // they stand level with it, their lower edge on its plate's, so that they read as its hand.
    y: overTheOwnSeat ? ownSeat.y + ownSeat.height - 58 - abovePlate - height
                      : underTheBanker && ownSeat ? ownSeat.y + ownSeat.height + clear
                                                  : byTheOwnSeat ? ownSeat.y + ownSeat.height - height : 456
    z: 40
    width: cardWidth + 2 * pitch
    height: 123
    visible: false
    opacity: 0

    OwnCard { place: 1 }
    OwnCard { place: 2 }
    OwnCard { place: 3 }
    ActionButton {
        objectName: "showButton"
        x: panel.actionPlace.x - panel.x - width / 2
        y: panel.actionPlace.y - panel.y - height / 2
        width: 250
        iconName: "eye"
        text: qsTr("^show_cards")
    }
}
