#pragma once

#include "framework/net/Packet.h"
#include "framework/packets/GameType.h"

// The master's bookkeeping of rooms, seats and players, spoken only among the servers.

namespace Nimbra {

/// A connected player.
struct playerInfo {
    std::int32_t userId{};
    QString agentId;
    void Fields(auto& wire) { wire(userId, agentId); }
};

/// Who watches and who sits in a room.
struct CurrentConnectedPlayer {
    std::vector<playerInfo> viewerPlayerList;
    std::vector<playerInfo> sittingPlayerList;
    void Fields(auto& wire) { wire(viewerPlayerList, sittingPlayerList); }
};

/// A player took a seat.
struct NotifyMasterPlayerSitDownPacket {
    std::int32_t UserId{};
    std::int32_t Seat{};
    void Fields(auto& wire) { wire(UserId, Seat); }
};

/// Whether a room's game is under way.
struct NotifyMasterRoomStarted {
    std::int32_t ProcessId{};
    bool GameStarted{};
    void Fields(auto& wire) { wire(ProcessId, GameStarted); }
};

/// A player's balance in the seamless wallet.
struct PlayerSeeemlessMoney {
    std::int32_t userId{};
    Decimal money;
    void Fields(auto& wire) { wire(userId, money); }
};

/// A player left a room.
struct RemovePlayerInfo {
    std::int32_t UserID{};
    std::int32_t ProcessID{};
    void Fields(auto& wire) { wire(UserID, ProcessID); }
};

/// The room in which a player sits.
struct SittingPlayerInfo {
    std::int32_t UserID{};
    std::int32_t ProcessID{};
    QString RoomName;
    QString LastInsertID;
    void Fields(auto& wire) { wire(UserID, ProcessID, RoomName, LastInsertID); }
};

/// Every seat of a room.
struct SittingPlayerListPacket {
    struct SeatInfo {
        bool isEmpty{};
        std::int32_t userId{};
        bool isRobot{};
        void Fields(auto& wire) { wire(isEmpty, userId, isRobot); }
    };

    std::vector<SeatInfo> seats;
    void Fields(auto& wire) { wire(seats); }
};

/// A stake level and how full its rooms are.
struct GameSettingsInformationPacket {
    Nimbra::GameType GameType{};
    std::int32_t SettingId{};
    QString SettingName;
    std::int32_t TotalSeatCount{};
    std::int32_t TotalSittingPlayerCount{};
    StringDictionary ExtraProperties;

    void Fields(auto& wire) {
        wire(GameType, SettingId, SettingName, TotalSeatCount, TotalSittingPlayerCount, ExtraProperties);
    }
};

using ListStringPacket = ListPacket<QString>;

/// The master's record of a seated player. It never travels.
struct PlayerInfo {
    std::int32_t UserID{};
    QString LastInsertID;
    QString RoomName;
};

/// A line of the master's list of players online. It never travels.
struct OnlineUser {
    QString player_id;
    QString ign;
    QString room;
    QString ip_address;
    QString agent_id;
};

} // namespace Nimbra
