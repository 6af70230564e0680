/*
 * Holds what all tables share: a guest's link to peer and wallet, messages to the whole table,
 * quick-seat tickets and opponents' names.
 */
#include "standin/core/Table.h"

namespace Nimbra::StandIn {
namespace {

constexpr std::array OpponentNames{"Ayu",   "Bruno", "Chen",  "Dewi",  "Elena", "Farid", "Gita",  "Hoa",
                                   "Indra", "Joana", "Kanya", "Liang", "Minh",  "Niran", "Putri", "Rafael"};

} // namespace

// Members are set in their declared order, so `AsDealer` can rely on `BuyIn`: a viewer gets
// neither, whatever the ticket says.
Guest::Guest(const Ticket& ticket, bool isViewer)
    : Player(*ticket.Holder), BuyIn(isViewer ? std::nullopt : ticket.BuyIn), AsDealer(BuyIn && ticket.AsDealer),
      Wallet(Player.Wallets[ticket.Destination->Agent]) {}

void Guest::Send(AnyOpCode opCode, Payload payload) const {
    if (_peer)
        _peer->SendMessage(opCode, std::move(payload));
}

// The whole wallet may go: from 500, 500 succeeds and 501 is refused with nothing taken.
bool Guest::Withdraw(const Decimal& amount) {
    if (amount.IsNegative() || amount > Wallet)
        return false;
    Wallet -= amount;
    return true;
}

void Guest::Dismiss() {
    // Set even without a peer, so that the next clock update ends the visit instead of waiting out
    // the grace.
    _isDismissed = true;
    if (_peer)
        _peer->Disconnect("Dismissed");
}

Table::Table(const TableSetup& setup) : Actor(setup.Time), _setup(setup), _random(setup.Seed), _nextName(_random()) {}

void Table::Broadcast(AnyOpCode opCode, const Payload& payload) const {
    for (const Guest* guest : _guests)
        guest->Send(opCode, payload);
}

SeatOffer Table::OfferQuickSeat(const Guest& guest, const ClientViewerRequestQuickSeatPacket& request) {
    // Null for an unknown setting, which `OfferSeat` turns into a refusal.
    const RoomInfo* room = _setup.AllRooms.FindBySetting(Info().Type, Info().Agent, request.RoomSettingId);
    return _setup.AllTickets.OfferSeat({&guest.Player, room, request.SitInAmount, request.CapsaSitAsDealer});
}

QString Table::NextOpponentName() {
    // From a random start the 16 names go round in order: 18 gives "Chen", 19 "Dewi", and 32
    // starts again at "Ayu".
    return OpponentNames[_nextName++ % OpponentNames.size()];
}

} // namespace Nimbra::StandIn
