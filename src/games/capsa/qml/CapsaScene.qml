import QtQuick
import Nimbra.Capsa
import Nimbra.TableController

// Both kinds of Capsa room. The seats stay where they are, whichever the player holds: low enough that a top seat's
// result, above its plate, keeps clear of the top bar.
FamilyTable {
    id: table

    // A little wider than at the family's other tables, so that the cloth between the side plates holds a bet of five
    // digits beside the seat's cards.
    feltWidth: 1280
    feltHeight: 590
    feltY: -4
    logoY: 2
    // While a dealer room's bet window is open the chat field is put away at every redraw, so its button rests.
    chatEnabled: !betting.visible

    // A seat's shoots, one at each seat.
    component SeatShoots: Item {
        // Whether one of them plays now, its ribbon in the seat's status slot.
        readonly property bool playing: {
            for (let index = 0; index < children.length; ++index) {
                const effect = children[index];
                if (effect.objectName === "shoot" && effect.visible)
                    return true;
            }
            return false;
        }

        anchors.fill: parent

        Repeater {
            model: 4

            ShootEffect { visible: false }
        }
    }

    // Where a seat's shoot plays: above the felt, below every seat. Each seat has one at every seat, its own unused.
    Item {
        objectName: "shootLayer"
        anchors.fill: parent

        SeatShoots { id: shoots0; objectName: "seat0Shoots" }
        SeatShoots { id: shoots1; objectName: "seat1Shoots" }
        SeatShoots { id: shoots2; objectName: "seat2Shoots" }
        SeatShoots { id: shoots3; objectName: "seat3Shoots" }
    }

    // The lower seats low enough that two rows of bets fit on the cloth above each, as under the seat above, and high
    // enough that the status and the result below the plate keep clear of the bottom band.
    CapsaSeat {
        id: seat0

        objectName: "seat0"
        cx: 552
        cy: 166
        showsCards: !board.visible
        shoots: shoots0.playing
        ranksAtBodySize: table.handNamesAtBodySize
    }
    CapsaSeat {
        id: seat1

        objectName: "seat1"
        cx: 552
        cy: -142
        showsCards: !board.visible
        shoots: shoots1.playing
        ranksAtBodySize: table.handNamesAtBodySize
    }
    CapsaSeat {
        id: seat2

        objectName: "seat2"
        cx: -552
        cy: -142
        showsCards: !board.visible
        shoots: shoots2.playing
        ranksAtBodySize: table.handNamesAtBodySize
    }
    CapsaSeat {
        id: seat3

        objectName: "seat3"
        cx: -552
        cy: 166
        showsCards: !board.visible
        shoots: shoots3.playing
        ranksAtBodySize: table.handNamesAtBodySize
    }
    // The hands' names of every seat share one size at each moment, so that the table reads even: the body's where
    // every name shown fits it, else the smaller one for all.
    readonly property bool handNamesAtBodySize: seat0.ranksFitBodySize && seat1.ranksFitBodySize
        && seat2.ranksFitBodySize && seat3.ranksFitBodySize

    // The betting panel and the board come and go each round. Each is alone in an item that stays, so that neither
    // moves the rest of the table: when a child is shown or hidden, Qt takes the drawing of each later sibling out of
    // the scene graph and puts it back.
    Item {
        anchors.fill: table.screenArea
        z: 10

        BettingPanel { id: betting; anchors.fill: parent }
    }
    Item {
        anchors.fill: parent
        z: 30

        CardCupboard { id: board; bandBottom: table.screenBottom }
    }
}
