pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of a FlipCardViewController: the player's three cards, large, by the player's own seat and some units clear
// of the plates, and the button that shows them to everyone, which stands with the actions: its centre's place on the
// canvas is `actionPlace`. At the banker's seat they stand under its plate; at every other seat over the own seat's
// picture, which they take the place of while they lie there whole, ending just above its plate: beside a seat the
// felt holds the bets of its neighbours and its own, in the bottom row beside the plate towards the other bottom seat.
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
    // The own seat is the banker's.
    property bool underTheBanker: false
    readonly property bool overTheOwnSeat: ownSeat !== null && !underTheBanker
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

    x: overTheOwnSeat ? Math.max(edge, Math.min(1280 - edge - width, ownMiddle - width / 2)) : 640 - width / 2
    // Under the banker's plate stands its reservation, which a seat that holds cards has not.
    y: overTheOwnSeat ? ownSeat.y + ownSeat.height - 58 - abovePlate - height
                      : underTheBanker && ownSeat ? ownSeat.y + ownSeat.height + clear : 456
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
