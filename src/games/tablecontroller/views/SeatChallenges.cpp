/*
 * Offers a challenge button per seat and remembers who was tapped. A tap records the name, hides
 * the button and raises the event; `Redraw` then keeps it hidden.
 */
#include "games/tablecontroller/views/SeatChallenges.h"

namespace Nimbra::TableController {

// The list is kept by reference and the buttons are made once, so it must be filled beforehand,
// outlive this object and not grow.
SeatChallenges::SeatChallenges(const std::vector<SeatView*>& seats) : _seats(seats) {
    for (int seatNumber = 0; seatNumber < std::ssize(seats); ++seatNumber) {
        _buttons.emplace_back(*seats[seatNumber], "challengeButton").OnClick.Subscribe(_scope, [this, seatNumber] {
            // A tap in the frame that hid the button is too late.
            if (!_buttons[seatNumber].IsShown())
                return;
            _challenged[seatNumber] = _seats[seatNumber]->username;
            _buttons[seatNumber].Hide();
            OnChallenge.Raise(seatNumber);
        });
    }
}

void SeatChallenges::Redraw(const SeatView* mySeat, bool isOffered) {
    const bool isOpen = isOffered && mySeat != nullptr;
    if (!isOpen)
        _challenged.clear();
    for (int seatNumber = 0; seatNumber < std::ssize(_seats); ++seatNumber) {
        const SeatView& seat = *_seats[seatNumber];
        const auto challenged = _challenged.find(seatNumber);
        // The name is compared too, so a newcomer to a challenged seat can be challenged.
        const bool isChallenged = challenged != _challenged.end() && challenged->second == seat.username;
        _buttons[seatNumber].SetShown(isOpen && &seat != mySeat && seat.IsTaken() && seat.IsVisible() && !isChallenged);
    }
}

} // namespace Nimbra::TableController
