import QtQuick
import Nimbra.TableController

// A Baccarat seat: it bets on the areas of the felt, so it shows only the player, the result and the reveal of a hand
// of thirteen, which no round uses.
FamilySeat {
    id: seat

    // Four seats fit in a column between the bars only with a smaller picture; a player banker at the head of the
    // table keeps the others' size. They stand close, with no room for a
    // slot above or below them: the slot lies beside the picture, towards the felt, from the plate's empty corner on,
    // in the seat's own band, the winner's ribbon under the amount, short of the picture's ring. The felt keeps a
    // column free for it beside each side of seats.
    pictureSize: cx !== 0 ? 70 : 88
    statusY: 4
    slotBeside: true
    stacksResult: true
    resultWidth: 140
    slotInset: 33
    // Its bubbles, emoji and revealed hand lie over the bet areas and the history.
    z: 5

    // Beside the name, below the slot, so that a reserved seat can still be challenged.
    SeatChallenge {
        x: seat.inward > 0 ? seat.width + 4 : -width - 4
        y: seat.height - height - 5
    }

    // The three rows of the hand lie on the felt beside the seat, the back row lowest.
    ArrangementPlaces {
        cx: seat.inward * 240
        cy: Math.max(-40, Math.min(110, seat.cy)) - seat.cy
        scale: 0.7
    }
}
