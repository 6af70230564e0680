#pragma once

#include "room/client/BettingClient.h"

namespace Nimbra::Room::Client {

/// What the player may do at a turn.
struct TurnOffer {
    enum class Group { CheckFoldBet, CallFoldRaise, AllInFold };

    TurnOffer(const YourActionTurnPacket& turn, const RoomClient& client)
        : Chips(client.Seats.YourChips()), Lacking(turn.ContinueRequiredAmount - turn.AlreadyBettingAmount),
          Minimum(Lacking == 0 ? std::min<Decimal>(client.Info().Blind, Chips) : Lacking + turn.ContinueRequiredAmount),
          Choices(Lacking == 0       ? Group::CheckFoldBet
                  : Lacking >= Chips ? Group::AllInFold
                                     : Group::CallFoldRaise) {}

    Decimal Chips;
    /// What a call costs.
    Decimal Lacking;
    /// The least that a bet or a raise adds: the blind, or what doubles the bet to be matched.
    Decimal Minimum;
    Group Choices;
};

} // namespace Nimbra::Room::Client
