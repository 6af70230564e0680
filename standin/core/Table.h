#pragma once

#include "engine/time/Actor.h"
#include "framework/packets/GameServerPackets.h"
#include "standin/core/Tickets.h"
#include "standin/core/Wire.h"

#include <algorithm>
#include <random>

namespace Nimbra::StandIn {

/// A real player at a table, from `OnJoin` until `OnLeave` returns, across reconnections.
class Guest {
public:
    Account& Player;
    /// What the ticket brings to a seat; nothing for a viewer. It is still in the wallet at `OnJoin`.
    const std::optional<Decimal> BuyIn;
    const bool AsDealer;
    /// The player's money on this room's currency server.
    Decimal& Wallet;

    Guest(const Ticket& ticket, bool isViewer);

    bool IsConnected() const { return _peer != nullptr; }

    /// Dropped while the guest's connection is lost.
    void Send(AnyOpCode opCode, Payload payload = {}) const;
    /// Takes the amount from the wallet, unless it is negative or more than is there.
    [[nodiscard]] bool Withdraw(const Decimal& amount);
    /// Closes the connection behind what has been sent. `OnLeave` follows later, never from inside this call.
    void Dismiss();

private:
    friend class GameServer;

    IPeer* _peer = nullptr;
    QString _reconnectionToken = NewToken();
    Seconds _lostAt{};
    bool _isDismissed = false;
};

/// What a table is made from; pass it on to `Table`.
struct TableSetup {
    Clock& Time;
    const RoomInfo& Room;
    Rooms& AllRooms;
    Tickets& AllTickets;
    std::uint32_t Seed;
};

/// The base of every game's table. It is made when the first guest enters its room and destroyed, with its routines,
/// when the last has left. What a hook throws is logged, so `Require` is enough to refuse a bad message.
class Table : public Actor {
public:
    explicit Table(const TableSetup& setup);

    const RoomInfo& Info() const { return _setup.Room; }
    const std::vector<Guest*>& Guests() const { return _guests; }

    /// To every guest.
    void Broadcast(AnyOpCode opCode, const Payload& payload = {}) const;

    /// For tests: how many rounds have ended, and the chips at the guest's seat, if the guest has one.
    int RoundsPlayed() const { return _roundsPlayed; }
    virtual std::optional<Decimal> ChipsOf(const Guest&) { return std::nullopt; }
    /// For tests: adds to the chips at the guest's seat (or takes away), and tells the table as the game tells any
    /// change of them. Returns the op code of that message, or nothing if the guest has no seat.
    virtual std::optional<AnyOpCode> ChangeChipsOf(const Guest&, const Decimal& /*change*/) { return std::nullopt; }

protected:
    void CountRound() { ++_roundsPlayed; }

    /// Completes the welcome before it is sent: as a rule `TakingSeat`, when the guest has a `BuyIn`.
    virtual void OnWelcome(Guest&, JoinedGameServerPacket&) {}
    /// The welcome has been sent: describe the table, and seat the guest if there is a `BuyIn`.
    virtual void OnJoin(Guest& guest) = 0;
    virtual void OnMessage(Guest& guest, const IncommingMessage& message) = 0;
    /// The guest may come back within `GameServer::ReconnectionGrace`; otherwise `OnLeave` follows.
    virtual void OnConnectionLost(Guest&) {}
    /// The reconnection has been accepted: describe the table again.
    virtual void OnRejoin(Guest&) {}
    /// Return the guest's chips to the wallet and forget the guest, who is destroyed after this.
    virtual void OnLeave(Guest&) {}

    /// Answers a viewer's quick-seat request with a ticket to a room of this game, or the reason for refusing.
    SeatOffer OfferQuickSeat(const Guest& guest, const ClientViewerRequestQuickSeatPacket& request);

    /// A name that this table has not handed out lately.
    QString NextOpponentName();

    /// A whole number from `lowest` to `highest`, both included. All chance follows from the site's seed.
    int RandomInt(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    void Shuffle(auto& items) { std::ranges::shuffle(items, _random); }

private:
    friend class GameServer;

    TableSetup _setup;
    std::vector<Guest*> _guests;
    std::mt19937 _random;
    std::size_t _nextName;
    int _roundsPlayed = 0;
};

/// The `Game::NewTable` of a table whose constructor takes just the setup.
template <std::derived_from<Table> SomeTable>
std::unique_ptr<Table> MakeTable(const TableSetup& setup) {
    return std::make_unique<SomeTable>(setup);
}

} // namespace Nimbra::StandIn
