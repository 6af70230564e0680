/*
 * Keeps the seat map current by listening to the client's events; live and sync messages feed the
 * same handlers.
 */
#include "room/client/Seating.h"

#include "room/client/RoomClient.h"

namespace Nimbra::Room::Client {

// Runs while the client is still under construction, so it may use only events of the client's
// bases or those declared above `Seats`.
Seating::Seating(const RoomClient& client) {
    client.WhenSeatIsTaken(*this, [this](const SittingPlayerInfoPacket& player) {
        _taken.insert(player.Seat);
        _chips[player.Seat] = player.Chips;
    });
    client.PlayerLeaveSeat.Subscribe(*this, [this](int seat) {
        _taken.erase(seat);
        _chips.erase(seat);
    });
    // An update changes the chips alone and does not mark the seat as taken.
    client.UpdateSittingChips.Subscribe(
        *this, [this](const UpdateSittingChipsPacket& update) { _chips[update.Seat] = update.Chips; });
    client.WhenYouSit(*this, [this](int seat) { _yourSeat = seat; });
    client.YouLeaveSeat.Subscribe(*this, [this] { _yourSeat.reset(); });
    client.UpdateAccountChips.Subscribe(*this, [this](const Decimal& chips) { _accountChips = chips; });
    // Seats may have been left meanwhile; the sync messages name those that are still taken.
    client.OnReconnectedToServer.Subscribe(*this, [this] { _taken.clear(); });
}

Decimal Seating::ChipsAt(int seat) const {
    // `find` adds no entry for an unknown seat, as `[]` would.
    const auto found = _chips.find(seat);
    return found == _chips.end() ? Decimal() : found->second;
}

} // namespace Nimbra::Room::Client
