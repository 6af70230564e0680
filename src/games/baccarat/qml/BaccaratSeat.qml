import QtQuick
import Nimbra.TableController

// A Baccarat seat: it bets on the areas of the felt, so it shows only the player, the result and the reveal of a hand
// of thirteen, which no round uses.
FamilySeat {
    id: seat

    // The seats stand plate to plate, with no room for a slot above or below them: the slot lies beside the picture,
    // towards the felt, the winner's ribbon under the amount.
    statusY: 4
    slotBeside: true
    stacksResult: true
    // The areas of the felt stand beside the lower middle seats: their results lie below the areas, the lowest
    // seats' beside the lower half of their plates, and none reaches the history's board.
    resultY: cy === -71 ? 129 : cy === -213 ? 68 : statusY
    resultWidth: 128
    // Its bubbles, emoji and revealed hand lie over the bet areas and the history.
    z: 5

    SeatChallenge {}

    // The three rows of the hand lie on the felt beside the seat, the back row lowest.
    ArrangementPlaces {
        cx: seat.inward * 240
        cy: Math.max(-40, Math.min(110, seat.cy)) - seat.cy
        scale: 0.7
    }
}
