// Who sits where, and with how much.

#include "standin/tablecontroller/FamilyTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Packets = CommonSequencedPacket;

/// As the client counts it down.
constexpr Seconds ReservedTime = 20s;
/// A top-up may not take a seat beyond this many times its minimum.
constexpr int MinimumsAtMost = 100;

} // namespace

// The search compares addresses of guests, so a free seat or an opponent, whose Occupant is null,
// can never match. The iterator's distance from the beginning is the seat number.
std::optional<int> FamilyTable::SeatOf(const Guest& guest) const {
    const auto seat = std::ranges::find(Seats, &guest, &Seat::Occupant);
    return seat == Seats.end() ? std::nullopt : std::optional<int>(seat - Seats.begin());
}

// Sends the whole state of the seat as it now stands, so callers must finish changing it first.
// The game's own OnOccupantChanged runs after the broadcast, for a free seat too.
void FamilyTable::Announce(int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    Broadcast(Op.ASSIGN_SEAT_POSITION,
              Packets::SeatDetailPacket{seatNumber, seat.Money, seat.Bet, seat.ConnectionId, {}, seat.Name});
    OnOccupantChanged(seatNumber);
}

/// It takes over the hand and the bet that lie there.
void FamilyTable::SeatOpponent(int seatNumber) {
    // Names are drawn until one is held by no seat.
    QString name = NextOpponentName();
    while (std::ranges::find(Seats, name, &Seat::Name) != Seats.end())
        name = NextOpponentName();
    Seat& seat = Seats[seatNumber];
    // The new value is built from the old Bet and IsPlaying before it is assigned, which is how
    // the hand passes on. Everything not named here falls back to its default, so a reservation or
    // an idle mark of the former player does not stick to the opponent.
    seat = {.Name = name,
            .ConnectionId = _nextOpponentId++,
            .Money = Rules.MinimumSitInMoney(seatNumber) * RandomInt(5, 12),
            .Bet = seat.Bet,
            .IsPlaying = seat.IsPlaying};
    Announce(seatNumber);
}

void FamilyTable::SeatGuest(int seatNumber, Guest& guest, const Decimal& amount) {
    // Overwrites the whole seat, with no bet and not playing, so the guest joins at the next deal.
    // The amount must already have left the wallet, or another seat, since nothing is withdrawn
    // here.
    Seats[seatNumber] = {
        .Name = guest.Player.Name, .Occupant = &guest, .ConnectionId = ConnectionIdOf(guest), .Money = amount};
    Announce(seatNumber);
}

/// A running round, and the dealer's seat, need somebody in the player's place.
void FamilyTable::Vacate(int seatNumber) {
    Seat& seat = Seats[seatNumber];
    // The money goes back first, because both ways out below overwrite the seat. An opponent has
    // no wallet, and its chips simply vanish.
    if (seat.Occupant)
        seat.Occupant->Wallet += seat.Money;
    if (seat.IsPlaying || (Rules.IsDealerRoom && seatNumber == 0)) {
        SeatOpponent(seatNumber);
        return;
    }
    seat = {};
    Announce(seatNumber);
}

/// In a free seat, or else an idle opponent's. False if the newcomer must wait.
bool FamilyTable::SeatNewcomer(Guest& guest) {
    const bool asDealer = guest.AsDealer && Rules.IsDealerRoom;
    // In a dealer room a would-be dealer may only have seat 0, so the range holds that one seat,
    // and everybody else searches from seat 1. In other rooms the whole table is open.
    const auto first = Seats.begin() + (Rules.IsDealerRoom && !asDealer ? 1 : 0);
    const auto last = asDealer ? first + 1 : Seats.end();
    auto seat = std::find_if(first, last, [](const Seat& place) { return !place.IsTaken(); });
    if (seat == last)
        seat = std::find_if(first, last, [](const Seat& place) { return place.IsOpponent() && !place.IsPlaying; });
    if (seat == last)
        return false;
    // A failed withdrawal still counts as handled: the guest is told, and the true below takes
    // them off the waiting list instead of trying again after each round.
    if (guest.Withdraw(*guest.BuyIn))
        SeatGuest(static_cast<int>(seat - Seats.begin()), guest, *guest.BuyIn);
    else
        Send(guest, Op.FAILED_SIT_DOWN, "^not_enough_chips");
    return true;
}

/// Seats the newcomers, and then as many opponents as the room has, but for a seat that is left to a viewer.
void FamilyTable::Reseat() {
    // A guest who has found a seat in the meantime is dropped from the list without a second
    // buy-in.
    std::erase_if(_newcomers, [this](Guest* guest) { return SeatOf(*guest) || SeatNewcomer(*guest); });

    const auto seated = std::ranges::count_if(Seats, &Seat::Occupant);
    // One seat is kept free when there are more guests than seated players. With 7 seats, 3
    // players and 4 guests, 7 - 3 - 1 leaves room for 3 opponents, even if the room asks for 4.
    const auto room = std::ssize(Seats) - seated - (std::ssize(Guests()) > seated ? 1 : 0);
    const auto wanted = std::min<std::ptrdiff_t>(Info().OpponentCount, room);
    // Counted afresh at each call, because the loop below changes the number of opponents as it
    // goes.
    const auto surplus = [&] { return std::ranges::count_if(Seats, &Seat::IsOpponent) - wanted; };
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        const Seat& seat = Seats[seatNumber];
        // The dealer's seat is filled whatever the surplus and never cleared here; Vacate would
        // only put another opponent there.
        const bool isDealers = Rules.IsDealerRoom && seatNumber == 0;
        if (!seat.IsTaken() && (isDealers || surplus() < 0))
            SeatOpponent(seatNumber);
        else if (seat.IsOpponent() && !seat.IsPlaying && !isDealers && surplus() > 0)
            Vacate(seatNumber);
    }
}

void FamilyTable::HandleSeatRequest(Guest& guest, const Packets::SeatDetailPacket& request) {
    const auto held = SeatOf(guest);
    const int wanted = request.seatNumber;
    // A number outside the table is the request to stand up, and does nothing for a guest without
    // a seat.
    if (wanted < 0 || wanted >= std::ssize(Seats)) {
        if (held)
            Vacate(*held);
    } else if (held || Seats[wanted].IsTaken()) {
        // Withdraw comes last in the condition, so no chips leave the wallet for a request that
        // fails the minimum.
        Send(guest, Op.FAILED_SIT_DOWN, "^seat_not_free");
    } else if (request.sitInMoney < Rules.MinimumSitInMoney(wanted) || !guest.Withdraw(request.sitInMoney)) {
        Send(guest, Op.FAILED_SIT_DOWN, "^not_enough_chips");
    } else {
        SeatGuest(wanted, guest, request.sitInMoney);
    }
}

void FamilyTable::HandleQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request) {
    const SeatOffer offer = OfferQuickSeat(guest, request);
    if (!offer.IsGranted) {
        // During a round a would-be dealer is queued with the ticket, and gets the queue marker
        // instead of it. A repeated request replaces the stored ticket.
        Send(guest, Op.FAILED_REQUEST_QUICK_SEAT, offer.Text);
    } else if (request.CapsaSitAsDealer && _isOnGame) {
        _dealerQueue[&guest] = offer.Text;
        Send(guest, Op.ASSIGN_QUICK_SEAT, TableController::AddedIntoQueueList);
    } else {
        Send(guest, Op.ASSIGN_QUICK_SEAT, offer.Text);
    }
}

// The seat must have a player, since Occupant is used unchecked. With a minimum of 10, a seat that
// holds 990 may add 10 but not 20, as 1010 is above 100 times the minimum.
void FamilyTable::HandleBuyIn(int seatNumber, const Decimal& amount) {
    Seat& seat = Seats[seatNumber];
    const Decimal minimum = Rules.MinimumSitInMoney(seatNumber);
    if (seat.Money >= minimum && seat.Money + amount > minimum * MinimumsAtMost) {
        Broadcast(Op.ASSIGN_TOO_MUCH_MONEY, Int32Packet{seatNumber});
    } else if (!seat.Occupant->Withdraw(amount)) {
        SendTo(seatNumber, Op.FAILED_SIT_DOWN, "^not_enough_chips");
    } else {
        seat.Money += amount;
        Broadcast(Op.ASSIGN_SEAT_MONEY, Packets::IntDecimalPacket{seatNumber, seat.Money});
        // Release looks at the new sum, so it must follow the addition: this is how a seat
        // reserved for lack of chips gets back into play.
        Release(seatNumber);
    }
}

bool FamilyTable::CanDeal(int seatNumber) const {
    const Seat& seat = Seats[seatNumber];
    // Only an opponent can be replaced as dealer, and only between rounds. Seat 0 itself never
    // qualifies, because it would need to be an opponent and have an occupant at once.
    return Rules.IsDealerRoom && Seats[0].IsOpponent() && !_isBetting && !_isOnGame && seat.Occupant &&
           seat.IsReady() && seat.Money >= Rules.DealerMinimum;
}

bool FamilyTable::OfferDealerSeat() {
    bool hasOffered = false;
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        if (CanDeal(seatNumber)) {
            // CanDeal has already made sure that this is a dealer room, where the optional opcode
            // is needed; value() throws if a game has none.
            SendTo(seatNumber, Op.OFFER_AS_DEALER.value());
            hasOffered = true;
        }
    }
    return hasOffered;
}

void FamilyTable::TakeDealerSeat(int seatNumber) {
    // Checked again, since things may have changed after the offer, for instance when another
    // player was quicker.
    if (!CanDeal(seatNumber))
        return;
    // A copy, because SeatOpponent overwrites the seat. Vacate would be wrong here: it would
    // credit the wallet with the same money that moves on to seat 0.
    const Seat former = Seats[seatNumber];
    SeatOpponent(seatNumber);
    SeatGuest(0, *former.Occupant, former.Money);
}

void FamilyTable::Reserve(int seatNumber, AnyOpCode prompt) {
    Seats[seatNumber].ReservedUntil = GetClock().Now() + ReservedTime;
    Broadcast(prompt, Int32Packet{seatNumber});
}

void FamilyTable::Release(int seatNumber) {
    Seat& seat = Seats[seatNumber];
    // The wish to continue is not enough; a seat below its minimum stays reserved until a buy-in
    // lifts it.
    if (!seat.ReservedUntil || seat.Money < Rules.MinimumSitInMoney(seatNumber))
        return;
    seat.ReservedUntil.reset();
    Broadcast(Op.ASSIGN_CONTINUE_PLAY, Int32Packet{seatNumber});
}

int FamilyTable::ReservedSecondsLeft(const Seat& seat) const {
    // The fraction is cut off, so 12.7 s left is reported as 12.
    return seat.ReservedUntil ? static_cast<int>((*seat.ReservedUntil - GetClock().Now()).count()) : 0;
}

void FamilyTable::SendAwayOverdue() {
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        const Seat& seat = Seats[seatNumber];
        // The extra second lets an answer given at the end of the countdown arrive: a seat
        // reserved at 100 s is given up after 121 s.
        if (seat.ReservedUntil && GetClock().Now() > *seat.ReservedUntil + 1s) {
            // The name must be sent before Vacate, which changes the very seat that the reference
            // points to.
            Broadcast(Op.ON_CLIENT_LEFT, StringPacket{seat.Name});
            Vacate(seatNumber);
        }
    }
}

} // namespace Nimbra::StandIn
