/*
 * Issues tickets under fresh tokens and looks them up again; a ticket for a seat is checked
 * against room and wallet first.
 */
#include "standin/core/Tickets.h"

namespace Nimbra::StandIn {

QString Tickets::Issue(const Ticket& ticket) {
    return _tickets.emplace(NewToken(), ticket).first->first;
}

SeatOffer Tickets::OfferSeat(const Ticket& ticket) {
    if (!ticket.Destination)
        return {false, "There is no such room."};
    const RoomInfo& room = *ticket.Destination;
    // No buy-in counts as 0, which any positive minimum refuses.
    const Decimal amount = ticket.BuyIn.value_or(0);
    if (amount > ticket.Holder->Wallets[room.Agent])
        return {false, "You do not have enough chips."};
    if (amount < (ticket.AsDealer ? room.DealerMinimumBuyIn : room.MinimumBuyIn))
        return {false, "The amount is below the room's minimum."};
    // A dealer's buy-in has its own minimum above and no maximum.
    if (!ticket.AsDealer && room.MaximumBuyIn > 0 && amount > room.MaximumBuyIn)
        return {false, "The amount is above the room's maximum."};
    // The chips stay in the wallet; issuing just records the offer.
    return {true, Issue(ticket)};
}

const Ticket* Tickets::Find(const QString& text) const {
    const auto found = _tickets.find(text);
    return found == _tickets.end() ? nullptr : &found->second;
}

} // namespace Nimbra::StandIn
