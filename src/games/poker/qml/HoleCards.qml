pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// A fan of two cards, and one of four for Omaha, about this item's centre.
Item {
    id: hand

    property real cardWidth: 90
    // Four cards in the room of two: a little smaller, so that each shows its rank and suit.
    property real omahaCardWidth: cardWidth
    // From one card to the next.
    property real texasPitch: 56
    property real omahaPitch: 32
    // In degrees, from one card to the next.
    property real spread: 0
    property real omahaSpread: spread
    // Whether a card lies at its place and is not faded out: a card on its way from the dealer is not there yet.
    readonly property bool shown: texas.shown || omaha.shown
    // Whether a card lies at its place whole: only then does the fan take the place of what lies under it, so that a
    // card that fades in or out stands over the picture, never over nothing.
    readonly property bool covers: texas.covers || omaha.covers
    // From the centre to the outer edge of the fan shown.
    readonly property real halfWidth: omaha.shown ? omaha.halfWidth : texas.halfWidth
    // From the centre to the outermost corners of the fan shown, its cards turned as they lie.
    readonly property size reach: omaha.shown ? omaha.reach : texas.reach

    component Fan: Item {
        id: fan

        required property int count
        required property real pitch
        required property real cardWidth
        required property real spread
        readonly property bool shown: Array.from(children).some(card => card.atItsPlace === true)
        // From each card's own flag, which changes once as the card fades, so that a fade's every frame does not
        // go over the fan.
        readonly property bool covers: Array.from(children).some(card => card.whole === true)
        readonly property real halfWidth: pitch * (count - 1) / 2 + cardWidth / 2
        readonly property real outerTurn: (count - 1) / 2 * spread * 2 / count * Math.PI / 180
        readonly property size reach: Qt.size(
            pitch * (count - 1) / 2 + cardWidth / 2 * Math.cos(outerTurn) + cardWidth * 0.7 * Math.sin(outerTurn),
            cardWidth * 0.7 * Math.cos(outerTurn) + cardWidth / 2 * Math.sin(outerTurn))

        Repeater {
            model: fan.count

            Picture {
                required property int index
                readonly property real side: index - (fan.count - 1) / 2

                readonly property bool atItsPlace: visible && opacity > 0
                                                   && Math.abs(x + width / 2 - side * fan.pitch) < 60
                                                   && Math.abs(y + height / 2) < 60
                readonly property bool whole: atItsPlace && opacity >= 1

                objectName: "card" + index
                x: side * fan.pitch - width / 2
                y: -height / 2
                width: fan.cardWidth
                height: width * 1.4
                rotation: side * fan.spread * 2 / fan.count
            }
        }
    }

    Fan {
        id: texas
        objectName: "texasCards"
        count: 2
        pitch: hand.texasPitch
        cardWidth: hand.cardWidth
        spread: hand.spread
    }
    Fan {
        id: omaha

        objectName: "omahaCards"
        count: 4
        pitch: hand.omahaPitch
        cardWidth: hand.omahaCardWidth
        spread: hand.omahaSpread
    }
}
