/*
 * Vets betting packets between their reading and the raising of their event: a check that throws
 * inside `Relay` keeps the packet from every listener.
 */
#include "room/client/BettingClient.h"

#include <cmath>
#include <limits>

namespace Nimbra::Room::Client {
namespace {

// The bound is on the magnitude, so negative amounts within it pass.
void RequireAmounts(std::initializer_list<Decimal> amounts) {
    for (const Decimal& amount : amounts)
        Require(amount.Abs() <= std::numeric_limits<std::int64_t>::max(), "An amount is beyond any table");
}

} // namespace

void BettingClient::CheckTurn(const YourActionTurnPacket& turn) {
    RequireAmounts({turn.AlreadyBettingAmount, turn.ContinueRequiredAmount});
}

void BettingClient::CheckBet(const PlayerAddBetPacket& bet) {
    RequireAmounts({bet.BeforeAddBetAmount, bet.AfterAddBetAmount});
}

void BettingClient::CheckReturn(const ReturnBetToPlayerPacket& returned) {
    RequireAmounts({returned.ReturnAmount});
}

// Floats off the wire can hold NaN or infinity, and `isfinite` rejects both. The integer times of
// the other turn packets need no such check.
void BettingClient::CheckRunningTurn(const SyncGameCurrentActionTurnPlayerPacket& turn) {
    Require(std::isfinite(turn.TimeLeft) && std::isfinite(turn.MaxTimer), "A turn's time is no number");
}

} // namespace Nimbra::Room::Client
