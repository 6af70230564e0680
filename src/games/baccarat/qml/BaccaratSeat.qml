import QtQuick
import Nimbra.TableController

// A Baccarat seat: it bets on the areas of the felt, so it shows only the player, the result and the reveal of a hand
// of thirteen, which no round uses.
FamilySeat {
    id: seat

    scale: 0.84

    // The three rows of the hand lie on the felt beside the seat, the back row lowest.
    ArrangementPlaces {
        cx: seat.inward * 270
        cy: Math.max(-60, Math.min(60, -seat.cy * 0.4))
        scale: 0.7
        z: 20
    }
}
