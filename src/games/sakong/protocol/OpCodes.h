#pragma once

#include <cstdint>

namespace Nimbra::BandarSakong::Shared {

/// From the game server. An op code with no note carries the packet of its name, or nothing.
enum class ServerToClient : std::int16_t {
    SubmitBet = 0,             ///< SubmitBetPacket
    RemoveBet = 1,             ///< Int: the seat.
    ClearBet = 2,              ///< Never sent by the server so far.
    GameStartAll = 3,          ///< AllGameStartPacket
    GameStartParticipant = 4,  ///< ParticipantGameStartPacket
    StartGameSessionTimer = 5, ///< Int: seconds to show the cards.
    ShowPlayerHandCard = 6,    ///< HandCardPacket
    TimesUp = 7,
    DealerWin = 8,        ///< Int: the seat whose bet the banker takes.
    BettingPlayerWin = 9, ///< Int: the seat whose bet goes back to it, with as much again.
    ShowWinAmount = 10,   ///< ShowWinAmountPacket
    GameEnd = 11,
    GameEndCleanUp = 12,
    UpdateFreeJackpotAmount = 13, ///< Decimal.
    WinFreeJackpot = 14,          ///< WinFreeJackpotPacket
};

/// From the game server, to a player who joins or rejoins during a round.
enum class SyncOpCode : std::int16_t {
    BetAtSeat = 1100,                     ///< SubmitBetPacket
    GameSession = 1101,                   ///< AllGameStartPacket
    GameSessionParticipant = 1102,        ///< ParticipantGameStartPacket
    GameSessionShowPlayerHandCard = 1103, ///< HandCardPacket
    GameSessionTimeLeft = 1104,           ///< Int: seconds.
};

/// To the game server. None awaits a reply.
enum class ClientToServer : std::int16_t {
    StandUp = 0,
    SendChat = 1,  ///< String.
    SendEmoji = 2, ///< Never sent.
    BuyBack = 3,   ///< Decimal.
    CancelBuyBack = 4,
    ManualTopUp = 5, ///< Decimal.
    AfkConfirmStay = 6,
    ViewerRequestQuickSeat = 7, ///< ClientViewerRequestQuickSeatPacket
    SubmitBet = 8,              ///< Int: the bet's new total; 0 takes it back.
    FlipCard = 9,               ///< Never sent.
    ShowCard = 10,
    SitDown = 11,         ///< Room::SitDownPacket
    SendGift = 12,        ///< Never sent.
    TestFreeJackpot = 13, ///< Never sent.
};

/// The op codes of another kind of client, which this one never uses.
enum class HTMLClientToServer : std::int16_t {
    Unused = 2000,
    StandUp,
    SendChat,
    SendEmoji,
    BuyBack,
    CancelBuyBack,
    AfkConfirmStay,
    ViewerRequestQuickSeat,
    SubmitBet,
    FlipCard,
    ShowCard,
    SitDown,
    ManualTopUp,
    SendGift,
    TestFreeJackpot,
};

} // namespace Nimbra::BandarSakong::Shared
