#pragma once

#include "standin/core/FrameServer.h"
#include "standin/core/Table.h"

#include <list>

namespace Nimbra::StandIn {

/// Hosts every room on one port: it checks tickets, welcomes guests, takes them back after a lost connection, and
/// hands all else to their tables.
class GameServer : public Scope {
public:
    /// How long a seat waits for a guest whose connection was lost.
    static constexpr Seconds ReconnectionGrace = 60s;

    /// The last word on each welcome, for tests that need a peculiar one.
    std::function<void(JoinedGameServerPacket&)> EditWelcome;
    /// When set, every reconnection is answered with this status.
    std::optional<ResponseStatus> ReconnectionAnswer;

    GameServer(Clock& clock, const QString& address, std::uint32_t seed, const GameRegistry& games, Rooms& rooms,
               Tickets& tickets);

    FrameServer& Frames() { return _frames; }
    /// Null while nobody is in the room.
    Table* TableOf(const RoomInfo& room);

private:
    struct Visit {
        Guest Visitor;
        Table& Host;
    };

    void Receive(const IncommingMessage& message);
    void Identify(const IncommingMessage& request);
    void Reconnect(const IncommingMessage& request);
    void Part(IPeer* peer, FrameServer::Parting parting);
    void EndOverdueVisits();
    /// The table closes with its last guest, unless it `keepsTable` for one who is coming back.
    void End(Visit& visit, bool keepsTable = false);

    Table& OpenTable(const RoomInfo& room);
    JoinedGameServerPacket Welcome(const Guest& guest, const RoomInfo& room);
    Visit* FindVisit(const std::function<bool(const Guest&)>& matches);

    Clock& _clock;
    std::mt19937 _seeds;
    const GameRegistry& _games;
    Rooms& _rooms;
    Tickets& _tickets;
    FrameServer _frames;
    std::list<Visit> _visits;
    std::map<std::int32_t, std::unique_ptr<Table>> _tablesByRoom;
};

} // namespace Nimbra::StandIn
