#pragma once

#include "room/client/BettingPackets.h"
#include "room/sakong/HandRules.h"
#include "room/sakong/SakongPackets.h"

namespace Nimbra::SuperTen::Shared {

inline constexpr int SeatCount = 8;

template <class T>
using PerSeat = std::array<T, SeatCount>;

using Room::AddBetsToPotPacket;
using Room::PlayerAddBetPacket;
using Room::ReturnBetToPlayerPacket;
using Sakong::Shared::HandCardPacket;

/// A round starts.
struct AllGameStartPacket {
    std::int32_t gameId{};
    std::uint8_t dealerSeat{};
    PerSeat<bool> IsParticipant{};
    void Fields(auto& wire) { wire(gameId, dealerSeat, IsParticipant); }
};

/// The round that is running as the player joins. A pot or bet of 0 is none.
struct SyncGameSessionPacket : AllGameStartPacket {
    bool thirdCardIsDealt{};
    PerSeat<Decimal> PotAmounts;
    PerSeat<Decimal> BetAmounts;

    void Fields(auto& wire) {
        AllGameStartPacket::Fields(wire);
        wire(thirdCardIsDealt, PotAmounts, BetAmounts);
    }
};

/// The player's first two cards.
struct ParticipantGameStartPacket {
    std::array<std::uint8_t, 2> Cards{};
    void Fields(auto& wire) { wire(Cards); }
};

/// One pot goes to one seat; there is no split.
struct PlayerWinPotPacket {
    std::uint8_t PotId{};
    std::uint8_t WinnerSeat{};
    bool showHand{};
    Sakong::Shared::HandRank handRank{}; ///< Anything above the best rank shows no badge.
    void Fields(auto& wire) { wire(PotId, WinnerSeat, showHand, handRank); }
};

/// The player is to act. The maximum is the chips in front of the seat.
struct YourActionTurnPacket {
    Decimal alreadyBettingAmount;
    Decimal continueRequiredAmount;
    void Fields(auto& wire) { wire(alreadyBettingAmount, continueRequiredAmount); }
};

/// Whose turn it is, in seconds.
struct ActionTurnPacket {
    std::int32_t Seat{};
    std::int32_t timeLeft{};
    std::int32_t maxTimer{};
    void Fields(auto& wire) { wire(Seat, timeLeft, maxTimer); }
};

/// The pace of the server's table, which no client code reads. In seconds.
namespace Constance {
inline constexpr float AnimationDuration_AddBetsToPot = 0.5F;
inline constexpr float AnimationDuration_AddBetsToPotAllCompletedNotifySubjectDelay = 0.5F;
inline constexpr float DelayNextActionTurn_BaseAddBetsToPot = 0.5F;
inline constexpr float DelayNextActionTurn_ExtraForEachAddBetsToPot = 0.5F;
inline constexpr float AnimationDuration_ReturnBetToPlayer = 0.5F;
inline constexpr float AnimationDuration_ReturnBetToPlayerCallbackDelay = 0.25F;
inline constexpr float DelayNextActionTurn_ReturnBet = 0.75F;
inline constexpr float AnimationDuration_PlayerAddBet = 0.5F;
inline constexpr float AnimationDuration_PlayerAddBetCallbackDelay = 0.25F;
inline constexpr float AnimationDuration_PlayerAddBet_BetViewFadeIn = 0.5F;
inline constexpr float AnimationDuration_PlayerAddBet_BetViewFadeOut = 0.75F;
inline constexpr float DelayNextActionTurn_PlayerAddBet = 1.25F;
inline constexpr float AnimationDuration_PotFadeIn = 0.75F;
inline constexpr float AnimationDuration_MovePotToPlayer = 0.5F;
inline constexpr float AnimationDuration_MovePotToPlayerCallbackDelay = 3.5F;
inline constexpr float AnimationDuration_PotDarkenBrighten = 0.25F;
inline constexpr float DelayDisposeCall_BaseDelayForEachWinPotOrSplitPot = 5.75F;
inline constexpr float DelayDisposeCall_ExtraDelayForEachWinPotOrSplitPotIfMoreThanOne = 0.25F;
inline constexpr float AnimationDuration_CardMoveFromDealerToOriginalPosition = 1.0F;
inline constexpr float AnimationDuration_CardFade = 0.5F;
inline constexpr float AnimationDuration_CardDarkenBrighten = 0.25F;
inline constexpr float AnimationDuration_CardBrightenDelayBeforeMovePot = 0.5F;
inline constexpr int StandardActionTurnDuration = 10;
inline constexpr int FastActionTurnDuration = 5;
inline constexpr int RobotStandardActionMaxDelay = 7;
inline constexpr int RobotFastActionMaxDelay = 3;
} // namespace Constance

} // namespace Nimbra::SuperTen::Shared
