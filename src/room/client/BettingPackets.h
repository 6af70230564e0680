#pragma once

#include "framework/net/Packet.h"

// What the games with betting rounds, Poker and SuperTen, have in common on the wire.

namespace Nimbra::Room {

/// The player's decisions have the same op codes in both games.
enum class BettingRequest : std::int16_t {
    Check = 1,
    Fold = 2,
    Call = 3,     ///< Also for all the chips that are left.
    AddStake = 4, ///< Decimal: the amount added, not the new total.
};

/// The player is to act. The amounts are those of this betting round.
struct YourActionTurnPacket {
    Decimal AlreadyBettingAmount;
    Decimal ContinueRequiredAmount;
    Decimal MaximumBetAmount;
    void Fields(auto& wire) { wire(AlreadyBettingAmount, ContinueRequiredAmount, MaximumBetAmount); }
};

/// A seat's turn begins. It goes to the acting player too.
struct OtherPlayerActionTurn {
    std::int32_t Seat{};
    std::int32_t MaxTimer{}; ///< Seconds.
    void Fields(auto& wire) { wire(Seat, MaxTimer); }
};

/// Sets a seat's turn ring anew, in seconds.
struct UpdateActionTurnTimerPacket {
    std::int32_t Seat{};
    std::int32_t TimeLeft{};
    std::int32_t MaxTimeLeft{};
    void Fields(auto& wire) { wire(Seat, TimeLeft, MaxTimeLeft); }
};

/// The turn that is running as the player joins, in seconds.
struct SyncGameCurrentActionTurnPlayerPacket {
    std::uint8_t Seat{};
    float TimeLeft{};
    float MaxTimer{};
    void Fields(auto& wire) { wire(Seat, TimeLeft, MaxTimer); }
};

/// A seat's bet grows.
struct PlayerAddBetPacket {
    std::uint8_t Seat{};
    Decimal BeforeAddBetAmount;
    Decimal AfterAddBetAmount;
    void Fields(auto& wire) { wire(Seat, BeforeAddBetAmount, AfterAddBetAmount); }
};

/// The part of a bet that nobody matched goes back.
struct ReturnBetToPlayerPacket {
    std::uint8_t Seat{};
    Decimal ReturnAmount;
    void Fields(auto& wire) { wire(Seat, ReturnAmount); }
};

/// The bets are gathered into one of the pots.
struct AddBetsToPotPacket {
    std::uint8_t PotId{};
    Decimal BeforeAddPotAmount;
    Decimal AfterAddPotAmount;
    Decimal AddingAmountPerBet;
    void Fields(auto& wire) { wire(PotId, BeforeAddPotAmount, AfterAddPotAmount, AddingAmountPerBet); }
};

} // namespace Nimbra::Room
