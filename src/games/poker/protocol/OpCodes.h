#pragma once

#include <cstdint>

namespace Nimbra::Poker::Shared {

/// From the game server. An op code with no note carries the packet of its name, or nothing.
enum class ServerToClient : std::int16_t {
    UpdateJackpotAmount = 0, ///< Int.
    WinJackpot = 1,
    WinBonus = 2,
    PlaySound = 3, ///< Int: a SoundCode.
    NotifyYouBuyingBonus = 4,
    NotifyAllJackpotWinEvent = 5, ///< PokerAllJackpotWinEventPacket
    GameStartAll = 6,             ///< AllGameStartPacket
    GameStartParticipant = 7,     ///< ParticipantGameStartPacket
    OnGameEnded = 8,              ///< Not handled.
    GameEndCleanUp = 9,
    HandCard = 10,
    YourActionTurn = 11,
    OtherPlayerActionTurn = 12,
    OnActionTurnFinish = 13,
    UpdateActionTurnTimer = 14,
    PlayerFolded = 15,      ///< Int: the seat.
    PlayerAllIn = 16,       ///< Int: the seat.
    DealCommunityCard = 17, ///< Int: the card.
    AddBetsToPot = 18,
    PlayerAddBet = 19,
    ReturnBetToPlayer = 20,
    DoneReturnBetToPlayer = 21, ///< Not handled.
    GameEndedBeforeContest = 22,
    PlayerWinPot = 23,
    SplitPotToPlayers = 24,
    YourHandCardHint = 25, ///< String.
    HandCardHint = 26,     ///< Not handled.
};

/// From the game server, to a player who joins or rejoins during a round.
enum class SyncOpCode : std::int16_t {
    BoughtJackpot = 1100,
    BoughtBonus = 1101,            ///< Int: the amount.
    DealerSeat = 1102,             ///< Int: the seat.
    GameSession = 1103,            ///< SyncGameSessionPacket
    GameSessionParticipant = 1104, ///< SyncGameSessionParticipantPacket
    YourActionTurn = 1105,
    CurrentActionPlayer = 1106, ///< SyncGameCurrentActionTurnPlayerPacket
    PlayerFolded = 1107,        ///< Int: the seat.
    PlayerAllIn = 1108,         ///< Int: the seat.
};

/// To the game server. None awaits a reply.
enum class ClientToServer : std::int16_t {
    StandUp = 0,
    Check = 1,
    Fold = 2,
    Call = 3,
    AddStake = 4,  ///< Decimal: the amount added.
    SendChat = 5,  ///< String.
    SendEmoji = 6, ///< Int: from 1 to 25.
    BuyBack = 7,   ///< Decimal.
    CancelBuyBack = 8,
    ManualTopUp = 9, ///< Decimal.
    BuyJackpot = 10,
    CancelBuyJackpot = 11,
    BuyBonus = 12, ///< Int: the amount.
    CancelBuyBonus = 13,
    AfkConfirmStay = 14,
    ViewerRequestQuickSeat = 15, ///< ClientViewerRequestQuickSeatPacket
    SitDown = 16,                ///< Room::SitDownPacket
    SendGift = 17,               ///< Never sent.
};

} // namespace Nimbra::Poker::Shared
