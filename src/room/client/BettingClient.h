#pragma once

#include "room/client/BettingPackets.h"
#include "room/client/RoomClient.h"

#include <span>

namespace Nimbra::Room::Client {

/// Who is dealt into a round. Like the next, it points into a packet and is good for the length of its event.
struct Deal {
    int DealerSeat{};
    std::span<const bool> Participants;
};

/// The money on the table, and who plays for it, in a round that was running when the player joined.
struct ResumedStakes {
    std::span<const bool> Participants;
    std::span<const Decimal> Pots;
    std::span<const Decimal> Bets;
};

/// The client of a game with betting rounds. Its events are all that the shared seats, bets, pots and action bar need.
class BettingClient : public RoomClient {
public:
    Event<Deal> CardsDealt;
    Event<ResumedStakes> StakesResumed;
    Event<int> SyncDealerSeat;

    Event<YourActionTurnPacket> OnYourActionTurn;
    Event<YourActionTurnPacket> SyncYourActionTurn;
    Event<OtherPlayerActionTurn> OnOtherPlayerActionTurn;
    Event<SyncGameCurrentActionTurnPlayerPacket> SyncCurrentActionPlayer;
    Event<UpdateActionTurnTimerPacket> UpdateActionTurnTimer;
    Event<> OnActionTurnFinish;

    Event<int> SyncPlayerFolded;
    Event<int> OnPlayerAllIn;
    Event<int> SyncPlayerAllIn;

    Event<PlayerAddBetPacket> PlayerAddBet;
    Event<ReturnBetToPlayerPacket> ReturnBetToPlayer;
    Event<AddBetsToPotPacket> AddBetsToPot;
    /// The betting is over, and the hands are about to be compared.
    Event<> GameEndedBeforeContest;

    void WhenYourTurnComes(auto& owner, auto handler) const {
        Both(OnYourActionTurn, SyncYourActionTurn, owner, handler);
    }

protected:
    using RoomClient::RoomClient;

    /// Checks for `Relay`. They refuse what no sum or clock could hold.
    static void CheckTurn(const YourActionTurnPacket& turn);
    static void CheckBet(const PlayerAddBetPacket& bet);
    static void CheckReturn(const ReturnBetToPlayerPacket& returned);
    static void CheckRunningTurn(const SyncGameCurrentActionTurnPlayerPacket& turn);
};

} // namespace Nimbra::Room::Client
