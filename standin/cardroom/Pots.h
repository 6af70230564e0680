#pragma once

#include "engine/core/Decimal.h"

#include <span>
#include <vector>

namespace Nimbra::StandIn {

/// One seat's part in a hand.
struct Stake {
    Decimal Bet;      ///< In front of the seat.
    Decimal Gathered; ///< In the pots.
    bool IsDealtIn = false;
    bool HasFolded = false;
    bool IsAllIn = false;

    [[nodiscard]] bool Contends() const { return IsDealtIn && !HasFolded; }
    [[nodiscard]] bool CanAct() const { return Contends() && !IsAllIn; }
};

struct Pot {
    Decimal Amount;
    /// The seats that can win it.
    std::vector<int> Contesters;
};

/// The main pot, then the side pots: each all-in caps the pot that its seat can win.
std::vector<Pot> PotsOf(std::span<const Stake> stakes);

} // namespace Nimbra::StandIn
