#pragma once

#include "standin/core/Accounts.h"
#include "standin/core/Rooms.h"

#include <optional>

namespace Nimbra::StandIn {

/// The right to enter a room.
struct Ticket {
    Account* Holder{};
    const RoomInfo* Destination{};
    /// What the player brings to a seat; nothing for a viewer. The table takes it from the wallet.
    std::optional<Decimal> BuyIn;
    bool AsDealer = false;
};

/// The answer to a request for a seat: a ticket's text, or why there is none.
struct SeatOffer {
    bool IsGranted = false;
    QString Text;
};

/// The tickets that the site has issued. They outlive connections and can be presented again.
class Tickets {
public:
    /// Returns the text that the client presents.
    QString Issue(const Ticket& ticket);
    /// Issues the ticket if its room exists and its buy-in is within the room's limits and the holder's means.
    SeatOffer OfferSeat(const Ticket& ticket);

    const Ticket* Find(const QString& text) const;

private:
    std::map<QString, Ticket> _tickets;
};

} // namespace Nimbra::StandIn
