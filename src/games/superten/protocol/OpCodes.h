#pragma once

#include <cstdint>

namespace Nimbra::SuperTen::Shared {

/// From the game server. An op code with no note carries the packet of its name, or nothing.
enum class ServerToClient : std::int16_t {
    GameStartAll = 0,         ///< AllGameStartPacket
    GameStartParticipant = 1, ///< ParticipantGameStartPacket
    DealThirdCardAll = 2,
    DealThirdCardParticipant = 3, ///< Int: the player's third card.
    HandCardHint = 4,             ///< String; nothing shows it.
    BeforeContest = 5,
    PlayerHandCardId = 6,       ///< HandCardPacket
    PlayerWinPot = 7,           ///< PlayerWinPotPacket
    Folded = 8,                 ///< Int: the seat.
    AllIn = 9,                  ///< Int: the seat.
    YourActionTurn = 10,        ///< YourActionTurnPacket
    OtherPlayerActionTurn = 11, ///< ActionTurnPacket, also to the player whose turn it is.
    ActionTurnFinish = 12,
    UpdateActionTurnTimer = 13, ///< ActionTurnPacket
    AddBetsToPot = 14,          ///< AddBetsToPotPacket
    PlayerAddBet = 15,          ///< PlayerAddBetPacket
    ReturnBetToPlayer = 16,     ///< ReturnBetToPlayerPacket
    PlaySound = 17,             ///< Int: a SoundCode in its low byte.
    GameEndCleanUp = 18,
};

/// From the game server, to a player who joins or rejoins during a round.
enum class SyncOpCode : std::int16_t {
    DealerSeat = 1100,               ///< Int: the seat.
    GameSession = 1101,              ///< SyncGameSessionPacket
    GameSessionParticipant = 1102,   ///< ParticipantGameStartPacket
    DealThirdCardParticipant = 1103, ///< Int: the player's third card.
    YourActionTurn = 1104,           ///< YourActionTurnPacket
    OtherPlayerActionTurn = 1105,    ///< ActionTurnPacket
    PlayerFolded = 1106,             ///< Int: the seat.
    PlayerAllIn = 1107,              ///< Int: the seat.
};

/// To the game server. None awaits a reply.
enum class ClientToServer : std::int16_t {
    StandUp = 0,
    Check = 1,
    Fold = 2,
    Call = 3,
    AddStake = 4,  ///< Decimal: the amount added, not the new total.
    SendChat = 5,  ///< String.
    SendEmoji = 6, ///< Never sent.
    BuyBack = 7,   ///< Decimal.
    CancelBuyBack = 8,
    ManualTopUp = 9, ///< Decimal.
    AfkConfirmStay = 10,
    ViewerRequestQuickSeat = 11, ///< ClientViewerRequestQuickSeatPacket
    SitDown = 12,                ///< Room::SitDownPacket
    SendGift = 13,               ///< Never sent.
};

/// The op codes of another kind of client, which this one never uses.
enum class HTMLClientToServer : std::int16_t { First = 2000, Last = 2014 };

} // namespace Nimbra::SuperTen::Shared
