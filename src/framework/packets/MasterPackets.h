#pragma once

#include "framework/net/Packet.h"
#include "framework/packets/GameType.h"

namespace Nimbra {

/// The lobby's identity request, made of what the portal's login returned.
struct IdentifyToMasterPacket {
    QString PlayerId;
    QString VendorId;
    QString Token;
    QString IpAddress;
    void Fields(auto& wire) { wire(PlayerId, VendorId, Token, IpAddress); }
};

/// The master's reply to an identity that it accepts.
struct IdentifiedByMasterPacket {
    std::int32_t UserId{};
    QString UserName;
    QString ProfilePictureUrl;
    QString IpAddress;
    void Fields(auto& wire) { wire(UserId, UserName, ProfilePictureUrl, IpAddress); }
};

/// Asks for one game's rooms on one currency server. The reply is a ListPacket<GameServerInformationPacket>.
struct LobbyRetrieveRoomListPacket {
    GameType gameType{};
    QString agentName;
    void Fields(auto& wire) { wire(Wire::As<std::int32_t>(gameType), agentName); }
};

/// One room of the room list.
struct GameServerInformationPacket {
    std::int32_t ServerProcessId{}; ///< The room's id at the master.
    Nimbra::GameType GameType{};
    std::int32_t SettingId{}; ///< The stake level that the room was made from.
    QString SettingName;
    QString AgentName;
    QString RoomName;
    std::uint8_t SeatCount{};
    std::uint8_t SittingPlayerCount{};
    StringDictionary ExtraProperties; ///< See RoomCatalogue.h.
    std::int32_t RoomRank{};
    bool FastRoom{};
    std::int32_t RobotMaxSitAmount{};
    std::map<QString, Decimal> CurrencyRate;

    void Fields(auto& wire) {
        wire(ServerProcessId, GameType, SettingId, SettingName, AgentName, RoomName, SeatCount, SittingPlayerCount,
             ExtraProperties, RoomRank, FastRoom, RobotMaxSitAmount, CurrencyRate);
    }
};

/// Claims the daily bonus, on the "casual" server only.
struct DailyLoginPacket {
    std::int32_t userId{};
    QString currentDate; ///< In the short form of the device's locale.
    void Fields(auto& wire) { wire(userId, currentDate); }
};

/// The lobby's request for a seat at any table of one stake level.
struct RequestQuickSeatPacket {
    QString AgentName;
    Nimbra::GameType GameType{};
    std::int32_t RoomSettingId{};
    Decimal SitInAmount;
    bool CapsaDealer_SitAsDealer{}; ///< Serves every dealer game.
    bool FastRoom{};

    void Fields(auto& wire) {
        wire(AgentName, GameType, RoomSettingId, SitInAmount, CapsaDealer_SitAsDealer, FastRoom);
    }
};

/// Joins or leaves a game's dealer waiting list.
struct WaitingListJoin {
    std::int32_t playerID{};
    GameType gameType{};
    void Fields(auto& wire) { wire(playerID, Wire::As<std::int32_t>(gameType)); }
};

/// The dealer seat that the player queued for is ready.
struct WaitingListJoinSuccess {
    QString uid; ///< The room ticket.
    GameType gameType{};
    void Fields(auto& wire) { wire(uid, Wire::As<std::int32_t>(gameType)); }
};

/// One player who waits to deal.
struct DealerWaitingListPacket {
    std::int32_t id{};
    QString username;
    Decimal sitInAmount;
    void Fields(auto& wire) { wire(id, username, sitInAmount); }
};

/// A game's dealer waiting list, in the order of the queue.
struct WaitingListPacket {
    std::vector<DealerWaitingListPacket> listOfDealer;
    void Fields(auto& wire) { wire(listOfDealer); }
};

/// One flag a game: the playable flags or the closed flags, as the op code says. The order is not GameType's.
struct PromotionGamesPacket {
    std::int32_t texasPoker{};
    std::int32_t dominoPlayer{};
    std::int32_t cemeKeliling{};
    std::int32_t capsaPlayer{};
    std::int32_t capsaDealer{};
    std::int32_t bigTwo{};
    std::int32_t baccaratDealer{};
    std::int32_t baccarat{};
    std::int32_t ceme{};
    std::int32_t omahaPoker{};
    std::int32_t bandarSakong{};
    std::int32_t superTen{};
    std::int32_t pokerDealer{};
    std::int32_t cemeAdu{};
    std::int32_t threeCardPokerDealer{};
    std::int32_t threeCardPokerPlayer{};

    void Fields(auto& wire) {
        wire(texasPoker, dominoPlayer, cemeKeliling, capsaPlayer, capsaDealer, bigTwo, baccaratDealer, baccarat, ceme,
             omahaPoker, bandarSakong, superTen, pokerDealer, cemeAdu, threeCardPokerDealer, threeCardPokerPlayer);
    }
};

/// Where the game server of a room ticket listens.
struct GameServerAddressPacket {
    QString Ip; ///< Not used: every game server is on the master's host.
    std::uint16_t Port{};
    void Fields(auto& wire) { wire(Ip, Port); }
};

/// Who sits where at one table.
struct RoomSittingPlayerListPacket {
    std::map<std::int32_t, QString> SeatPlayerName;
    void Fields(auto& wire) { wire(SeatPlayerName); }
};

} // namespace Nimbra
