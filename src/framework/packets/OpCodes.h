#pragma once

#include <cstdint>

// The numbers of different connections overlap. Each comment names the payload: a packet or one bare value.

namespace Nimbra {

/// From a game scene or the lobby to the master.
enum class GameClientToMaster : std::int16_t {
    RequestServerAddress = 0, ///< String: the room ticket. Reply: GameServerAddressPacket.
    RequestNotAfk = 1,        ///< Int: the user id.
};

/// From a game scene to its game server.
enum class GameClientToGameServer : std::int16_t {
    Identity = 7000,  ///< GetGameClientUserInformationPacket. Reply: JoinedGameServerPacket.
    Reconnect = 7001, ///< String: the reconnection ticket.
    Ping = 7002,      ///< Sent on every connection, those to the master too.
};

/// From the lobby to the master. A waiting list that is asked for arrives as a push.
enum class MainClientToMaster : std::int16_t {
    Identity = 3000,                 ///< IdentifyToMasterPacket. Reply: IdentifiedByMasterPacket.
    LobbyRetrieveRoomList = 3001,    ///< LobbyRetrieveRoomListPacket. Reply: the rooms.
    RequestDailyLogin = 3002,        ///< DailyLoginPacket
    RequestJoinRoom = 3003,          ///< Int: the room's ServerProcessId. Reply: the room ticket.
    GetRoomSittingPlayerList = 3004, ///< Not sent.
    LobbyGetRoomSettings = 3005,     ///< Not sent.
    RequestViewRoom = 3006,          ///< Int: the room's ServerProcessId. Reply: the room ticket.
    RequestQuickSeat = 3007,         ///< RequestQuickSeatPacket. Reply: the ticket, or a reason.
    UpdateCemeWaitingList = 3008,
    UpdateCapsaWaitingList = 3009,
    UpdateBaccaratWaitingList = 3010,
    UpdateBandarSakongWaitingList = 3011,
    UpdatePokerDealerWaitingList = 3012,    ///< Not sent.
    UpdateThreeCardPokerWaitingList = 3013, ///< Not sent.
    RequestWaitingListJoin = 3014,          ///< WaitingListJoin
    CancelWaitingListJoin = 3015,           ///< WaitingListJoin
};

/// The master's pushes to the lobby.
enum class MasterToMainClient : std::int16_t {
    UpdateProgressiveJackpotAmount = 2000,  ///< LongPacket
    UpdateMoney = 2001,                     ///< Decimal: the wallet of the "global" server.
    UpdateCasualMoney = 2002,               ///< Decimal: the wallet of the "casual" server.
    UpdateUsdMoney = 2003,                  ///< Decimal: the wallet of the "usd" server.
    UpdateProfilePicture = 2004,            ///< String: the picture's address.
    SendPromotionGames = 2005,              ///< PromotionGamesPacket: the playable flags.
    SendClosedGames = 2006,                 ///< PromotionGamesPacket: the closed flags.
    UpdateBaccaratWaitingList = 2007,       ///< WaitingListPacket
    UpdateBandarSakongWaitingList = 2008,   ///< WaitingListPacket
    UpdateCemeWaitingList = 2009,           ///< WaitingListPacket
    UpdateCapsaWaitingList = 2010,          ///< WaitingListPacket
    UpdatePokerDealerWaitingList = 2011,    ///< WaitingListPacket
    UpdateThreeCardPokerWaitingList = 2012, ///< WaitingListPacket
    WaitingListJoinSuccess = 2013,          ///< WaitingListJoinSuccess
    AskPlayer = 2014,                       ///< Int: a dealer game's GameType, in the low byte.
    RemoveQueue = 2015,                     ///< Int: a dealer game's GameType, in the low byte.
    Announcement = 2016,                    ///< Not handled.
    GetDailyLogin = 2017,                   ///< Int: the daily bonus.
    Maintenance = 2018,
    LogOut = 2019,
    AFK = 2020,
    MultipleLogin = 2021,
    UpdateProgressiveJackpotAmountUsd = 2022, ///< LongPacket
};

/// From a Poker, SuperTen or Bandar Sakong server.
enum class RoomServerToClient : std::int16_t {
    NotEnoughAccountChips = 7200,
    TooMuchMoneyKick = 7201,
    UpdateSittingChips = 7202,   ///< Room::UpdateSittingChipsPacket
    UpdateAccountChip = 7203,    ///< Decimal: the account balance.
    UpdateSeemlessWallet = 7204, ///< Decimal: the account balance.
    PlayerChat = 7205,           ///< Room::ChatPacket
    PlayerEmoji = 7206,          ///< Room::EmojiPacket
    Announcement = 7207,         ///< Not handled.
    SessionEnded = 7208,
    MultipleLogin = 7209,
    AFK = 7210,
    LogOut = 7211,
    Maintenance = 7212,
    AfkAskStay = 7213,
    AfkStaying = 7214,
    AfkTimeOut = 7215,
    AskBuyBack = 7216,
    PlayerBuyBack = 7217,
    BuyBackNoMoney = 7218,
    BuyBackTimeOut = 7219,
    MarkPlayerAtSeatAsReserved = 7220,   ///< Int: the seat.
    UnmarkPlayerAtSeatAsReserved = 7221, ///< Int: the seat.
    PlayerTakeSeat = 7222,               ///< Room::SittingPlayerInfoPacket
    PlayerLeaveSeat = 7223,              ///< Int: the seat.
    YouTakeSeat = 7224,                  ///< Int: the seat.
    YouLeaveSeat = 7225,
    SuccessRequestQuickSeat = 7226, ///< String: the new room ticket.
    FailedRequestQuickSeat = 7227,  ///< String: the reason.
    GameLog = 7228,                 ///< String: a game-log line.
    StartGameStartTimer = 7229,     ///< Int: the seconds to the start.
    CancelGameStartTimer = 7230,
    AddedIntoQueueList = 7231,   ///< Not handled.
    InQueued = 7232,             ///< Not handled.
    FailedRequestSitDown = 7233, ///< String: the reason.
    AgentNoMoney = 7234,
    PlayerGift = 7235, ///< Not handled.
};

/// The state of the room, from the same servers to a client that joins or reconnects.
enum class RoomSyncOpCode : std::int16_t {
    PlayerAtSeat = 1000,            ///< Room::SittingPlayerInfoPacket
    YouTookSeat = 1001,             ///< Int: the seat.
    UpdateSittingChips = 1002,      ///< Not handled.
    PlayerReserved = 1003,          ///< Room::PlayerReservedPacket
    GameSessionStarterTimer = 1004, ///< Int: the seconds to the start.
};

} // namespace Nimbra
