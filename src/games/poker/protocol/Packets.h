#pragma once

#include "games/poker/protocol/SideBetHands.h"
#include "room/client/BettingPackets.h"

#include <array>

namespace Nimbra::Poker::Shared {

/// Every packet has room for this many seats, and as many pots, whatever the table's size.
inline constexpr int MostSeats = 9;
inline constexpr std::uint8_t NotDealt = 255;

template <class T>
using PerSeat = std::array<T, MostSeats>;
/// The last two count in Omaha only.
using HoleCards = std::array<std::uint8_t, 4>;
using FiveCards = std::array<std::uint8_t, 5>;

using Room::OtherPlayerActionTurn;
using Room::PlayerAddBetPacket;
using Room::ReturnBetToPlayerPacket;
using Room::SyncGameCurrentActionTurnPlayerPacket;
using Room::UpdateActionTurnTimerPacket;
using Room::YourActionTurnPacket;

/// A hand starts.
struct AllGameStartPacket {
    std::int32_t GameId{};
    std::uint8_t DealerSeat{};
    std::uint8_t SmallBlindSeat{};
    std::uint8_t BigBlindSeat{};
    PerSeat<bool> IsParticipant{};
    void Fields(auto& wire) { wire(GameId, DealerSeat, SmallBlindSeat, BigBlindSeat, IsParticipant); }
};

/// The hand that is running as the player joins.
struct SyncGameSessionPacket : AllGameStartPacket {
    FiveCards CommunityCards{NotDealt, NotDealt, NotDealt, NotDealt, NotDealt};
    PerSeat<Decimal> PotAmounts;
    PerSeat<Decimal> BetAmounts;

    void Fields(auto& wire) {
        AllGameStartPacket::Fields(wire);
        wire(CommunityCards, PotAmounts, BetAmounts);
    }
};

/// The player's own cards, and what became of the side bets.
struct ParticipantGameStartPacket {
    static constexpr std::uint8_t NoJackpot = 0;
    static constexpr std::uint8_t JackpotUnaffordable = 1;

    std::uint8_t BoughtJackpot{};     ///< Any other value: the ticket was bought.
    std::int64_t BoughtBonusAmount{}; ///< Negative: wanted, but the chips did not suffice.
    HoleCards Cards{};
    void Fields(auto& wire) { wire(BoughtJackpot, BoughtBonusAmount, Cards); }
};

/// The same, for a player who rejoins a hand.
struct SyncGameSessionParticipantPacket : ParticipantGameStartPacket {
    Decimal AlreadyBettingAmount;

    void Fields(auto& wire) {
        ParticipantGameStartPacket::Fields(wire);
        wire(AlreadyBettingAmount);
    }
};

/// A seat's cards, for the showdown that follows.
struct HandCardPacket {
    std::uint8_t Seat{};
    HoleCards Cards{};
    void Fields(auto& wire) { wire(Seat, Cards); }
};

/// Also names the seats whose bets go into the pot.
struct AddBetsToPotPacket : Room::AddBetsToPotPacket {
    PerSeat<bool> Seats{};

    void Fields(auto& wire) {
        Room::AddBetsToPotPacket::Fields(wire);
        wire(Seats);
    }
};

/// One seat wins a whole pot.
struct PlayerWinPotPacket {
    std::uint8_t PotId{};
    std::uint8_t WinnerSeat{};
    PerSeat<bool> IsContester{};
    bool BrightenHighlightCard{};
    FiveCards HighlightCards{};

    void Fields(auto& wire) {
        wire(PotId, WinnerSeat, IsContester, BrightenHighlightCard);
        if (BrightenHighlightCard)
            wire(HighlightCards);
    }
};

/// Several seats share a pot. Their shares are not told.
struct SplitPotToPlayerPacket {
    std::uint8_t PotId{};
    PerSeat<bool> IsContester{};
    PerSeat<bool> IsWinner{};
    PerSeat<FiveCards> HighlightCards{};
    void Fields(auto& wire) { wire(PotId, IsContester, IsWinner, HighlightCards); }
};

struct WinJackpotPacket {
    Shared::JackpotHand JackpotHand{};
    std::int32_t Amount{};
    void Fields(auto& wire) { wire(JackpotHand, Amount); }
};

struct WinBonusPacket {
    Shared::BonusHand BonusHand{};
    std::int64_t Amount{};
    void Fields(auto& wire) { wire(BonusHand, Amount); }
};

/// No op code of the client carries it.
struct CardDetailPacket {
    std::int32_t Seat{};
    QString handRank;
    QString handDetail;
    void Fields(auto& wire) { wire(Seat, handRank, handDetail); }
};

} // namespace Nimbra::Poker::Shared
