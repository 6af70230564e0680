/*
 * Takes a guest from ticket to departure. A new peer must first present a ticket or a reconnection
 * token; from then on its messages go straight to its table. `_visits` owns the guests,
 * `_tablesByRoom` owns the tables, and each table keeps plain pointers to its guests, so joining
 * and leaving must keep all three in step. Departures run through `End`, whether the peer closed,
 * the grace ran out or the player came in again with a ticket.
 */
#include "standin/core/GameServer.h"

#include "engine/core/Log.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::StandIn {

GameServer::GameServer(Clock& clock, const QString& address, std::uint32_t seed, const GameRegistry& games,
                       Rooms& rooms, Tickets& tickets)
    : _clock(clock), _seeds(seed), _games(games), _rooms(rooms), _tickets(tickets), _frames(clock, address, 0) {
    _frames.OnMessage.Subscribe(*this, &GameServer::Receive);
    _frames.OnParted.Subscribe(*this, &GameServer::Part);
    // Lost guests send nothing, so the clock has to end their visits.
    clock.OnUpdate.Subscribe(*this, &GameServer::EndOverdueVisits);
}

Table* GameServer::TableOf(const RoomInfo& room) {
    const auto found = _tablesByRoom.find(room.Id);
    return found == _tablesByRoom.end() ? nullptr : found->second.get();
}

void GameServer::Receive(const IncommingMessage& message) {
    // A lost guest's peer is null and matches no sender, so a client on a new connection falls
    // through to `Identity` or `Reconnect`.
    if (Visit* visit = FindVisit([&](const Guest& guest) { return guest._peer == message.SenderPeer; }))
        visit->Host.OnMessage(visit->Visitor, message);
    else if (message.Op<GameClientToGameServer>() == GameClientToGameServer::Identity)
        Identify(message);
    else if (message.Op<GameClientToGameServer>() == GameClientToGameServer::Reconnect)
        Reconnect(message);
    else if (message.IsExpectingResponse())
        message.Respond(ResponseStatus::Unauthorized);
}

void GameServer::Identify(const IncommingMessage& request) {
    const auto identity = request.Read<GetGameClientUserInformationPacket>();
    const Ticket* ticket = _tickets.Find(identity.uid);
    if (!ticket) {
        request.Respond(ResponseStatus::Unauthorized, "Unknown ticket");
        return;
    }
    // A player is at one table at a time, so that the chips of an abandoned seat are back in the wallet. One who
    // comes back to the same table finds it as it was.
    if (Visit* earlier = FindVisit([&](const Guest& guest) { return &guest.Player == ticket->Holder; }))
        End(*earlier, earlier->Host.Info().Id == ticket->Destination->Id);

    Table& table = OpenTable(*ticket->Destination);
    // List elements do not move, so the table can keep this address until `End` removes it.
    Guest& guest = _visits.emplace_back(Visit{Guest(*ticket, identity.isViewer), table}).Visitor;
    // `Welcome` reads the peer's id, so the peer must be set before it runs.
    guest._peer = request.SenderPeer;
    table._guests.push_back(&guest);

    JoinedGameServerPacket welcome = Welcome(guest, table.Info());
    table.OnWelcome(guest, welcome);
    if (EditWelcome)
        EditWelcome(welcome);
    request.Respond(ResponseStatus::Success, welcome);
    // Called after the response, so that the welcome goes out ahead of whatever the table sends.
    table.OnJoin(guest);
}

// An unknown token and a dismissed guest get the same refusal. On success the same guest object
// gets the new peer, so its place at the table is untouched.
void GameServer::Reconnect(const IncommingMessage& request) {
    Visit* visit = FindVisit([&](const Guest& guest) { return guest._reconnectionToken == request.AsString(); });
    if (ReconnectionAnswer) {
        request.Respond(*ReconnectionAnswer);
    } else if (!visit || visit->Visitor._isDismissed) {
        request.Respond(ResponseStatus::Failed);
    } else if (visit->Visitor.IsConnected()) {
        // An overlapping attempt has won; `Failed` could reach the client first and make it give up.
        request.Respond(ResponseStatus::Invalid);
    } else {
        visit->Visitor._peer = request.SenderPeer;
        request.Respond(ResponseStatus::Success);
        visit->Host.OnRejoin(visit->Visitor);
    }
}

void GameServer::Part(IPeer* peer, FrameServer::Parting parting) {
    // A visit that `Identify` ended is gone before its old peer parts, so nothing matches then.
    Visit* visit = FindVisit([&](const Guest& guest) { return guest._peer == peer; });
    if (!visit)
        return;
    // Cleared first, because the peer is about to be destroyed and the hooks below may still call
    // `Send`.
    visit->Visitor._peer = nullptr;
    if (parting == FrameServer::Parting::Closed) {
        End(*visit);
    } else {
        visit->Visitor._lostAt = _clock.RealNow();
        visit->Host.OnConnectionLost(visit->Visitor);
    }
}

void GameServer::EndOverdueVisits() {
    // With 60 seconds of grace, a guest lost at 100 is overdue at 160; a dismissed one without a
    // connection does not wait.
    const auto isOverdue = [this](const Guest& guest) {
        return !guest.IsConnected() &&
               (guest._isDismissed || HasReached(_clock.RealNow(), guest._lostAt + ReconnectionGrace));
    };
    // `End` removes the visit it is given, so each pass searches afresh and the loop runs out.
    while (Visit* visit = FindVisit(isOverdue))
        End(*visit);
}

void GameServer::End(Visit& visit, bool keepsTable) {
    Table& table = visit.Host;
    visit.Visitor.Dismiss();
    // The guest must still exist here, and a throwing table must not stop the clean-up below.
    Log::Catching([&] { table.OnLeave(visit.Visitor); });
    std::erase(table._guests, &visit.Visitor);
    if (table._guests.empty() && !keepsTable)
        _tablesByRoom.erase(table.Info().Id);
    // Comes last, since it destroys the guest that the lines above use.
    _visits.remove_if([&](const Visit& candidate) { return &candidate == &visit; });
}

Table& GameServer::OpenTable(const RoomInfo& room) {
    if (Table* table = TableOf(room))
        return *table;
    // Each new table draws the next seed, so the same site seed and the same order of opening give
    // the same table seeds.
    auto table = _games.at(room.Type).NewTable({_clock, room, _rooms, _tickets, static_cast<std::uint32_t>(_seeds())});
    return *_tablesByRoom.emplace(room.Id, std::move(table)).first->second;
}

JoinedGameServerPacket GameServer::Welcome(const Guest& guest, const RoomInfo& room) {
    JoinedGameServerPacket welcome;
    welcome.Name = guest.Player.Name;
    welcome.DatabaseUserId = guest.Player.Id;
    welcome.DatabaseToken = guest.Player.Token;
    welcome.CurrencyCode = room.Agent == "usd" ? "USD" : "IDR";
    welcome.ProfilePictureUrl = guest.Player.ProfilePictureUrl;
    welcome.AllowSitIn = guest.BuyIn.has_value();
    welcome.SitInAmount = guest.BuyIn.value_or(0);
    welcome.AgentID = room.Agent;
    // One setting for each stake level, though several rooms share it.
    for (const RoomInfo* level : _rooms.Of(room.Type, room.Agent)) {
        // Three rooms with setting 1 add one row, taken from the first of them.
        if (std::ranges::any_of(welcome.QuickSeatSettings,
                                [level](const auto& setting) { return setting.Id == level->SettingId; }))
            continue;
        welcome.QuickSeatSettings.push_back({level->SettingId, level->MinimumBuyIn, level->MaximumBuyIn,
                                             level->DealerMinimumBuyIn, level->QuickSeatTexts});
    }
    welcome.GameType = room.Type;
    welcome.AgentName = room.Agent;
    welcome.RoomName = room.Name;
    welcome.PeerId = guest._peer->Id();
    welcome.RoomExtraProperties = room.Properties;
    welcome.SeatCount = room.SeatCount;
    welcome.ReconnectionToken = guest._reconnectionToken;
    welcome.PokerRoomRank = static_cast<PokerGame::RoomRank>(room.Rank);
    return welcome;
}

GameServer::Visit* GameServer::FindVisit(const std::function<bool(const Guest&)>& matches) {
    const auto found = std::ranges::find_if(_visits, matches, &Visit::Visitor);
    return found == _visits.end() ? nullptr : &*found;
}

} // namespace Nimbra::StandIn
