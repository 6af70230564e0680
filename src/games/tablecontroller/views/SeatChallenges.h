#pragma once

#include "games/tablecontroller/views/SeatView.h"

#include <deque>

namespace Nimbra::TableController {

/// A challenge button on every seat, "challengeButton" in its look: a seated player taps another player's to offer
/// that player a side bet. The client only names the two; the server fixes the amount and answers.
class SeatChallenges {
public:
    explicit SeatChallenges(const std::vector<SeatView*>& seats);

    /// With the number of the seat whose button was tapped.
    Event<int> OnChallenge;

    /// Each frame. While `isOffered` and the player holds `mySeat`, every other taken seat shows its button, unless
    /// its player has been challenged already; otherwise every button is hidden and the challenges are forgotten.
    void Redraw(const SeatView* mySeat, bool isOffered);

private:
    const std::vector<SeatView*>& _seats;
    std::deque<Button> _buttons;
    /// The seats tapped since the side bets were offered, with the name that each held.
    std::map<int, QString> _challenged;
    Scope _scope;
};

} // namespace Nimbra::TableController
