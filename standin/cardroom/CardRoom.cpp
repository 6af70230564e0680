/*
 * Runs the seats of a card table between and around its rounds. Run loops for as long as the room
 * plays: it seats waiting guests, tops up the opponents, plays a round if two seats are ready,
 * then reviews each seat. Messages come in beside that loop through OnMessage, which splits seated
 * guests from viewers. Both sides share the seat list, and each seat has a task slot in which a
 * hold can count down without stopping the loop. Chips pass from wallet to seat in SitDown and
 * AddChips, and back in Vacate.
 */
#include "standin/cardroom/CardRoom.h"

#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomPackets.h"

#include <cmath>

namespace Nimbra::StandIn {
namespace {

using Op = RoomServerToClient;

/// The client's dialogs count 20 to 0.
constexpr Seconds HoldTime = 21s;
constexpr int MissedTurnsBeforeAsking = 2;
constexpr std::array SmallTalk{"Nice hand!", "Good luck, everyone", "So close...", "One more round"};

} // namespace

// There is one hold slot for each seat, under the same index, so the two vectors must keep the
// same size.
CardRoom::CardRoom(const TableSetup& setup, const Room::RoomRequests& requests)
    : Table(setup), _requests(requests), _seats(setup.Room.SeatCount), _holds(_seats.size()) {}

// Compares addresses, not names. Opponents have a null Player and so never match; a guest who only
// watches gives nullopt.
std::optional<int> CardRoom::SeatOf(const Guest& guest) const {
    const auto found = std::ranges::find(_seats, &guest, &Seat::Player);
    return found == _seats.end() ? std::nullopt : std::optional(static_cast<int>(found - _seats.begin()));
}

void CardRoom::SetChips(int seat, const Decimal& chips) {
    SeatAt(seat).Chips = chips;
    Broadcast(Op::UpdateSittingChips, Room::UpdateSittingChipsPacket{seat, chips});
}

// Walks once round the table from the front seat. With 6 seats the front is 3, so the order is 3,
// 4, 5, 0, 1, 2. Seats held by opponents count as taken here, and a full table gives nullopt.
std::optional<int> CardRoom::ChooseSeat(const Guest&) const {
    for (int step = 0; step < SeatCount(); ++step) {
        if (const int seat = (FrontSeat() + step) % SeatCount(); !SeatAt(seat).IsTaken())
            return seat;
    }
    return std::nullopt;
}

// Counts the opponents already seated and fills shuffled free seats up to the room's number. With
// 2 seated and 4 wanted, the first two seats of the shuffled list are filled and the rest stay
// free.
void CardRoom::SeatOpponents() {
    std::vector<int> free;
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (!SeatAt(seat).IsTaken() && seat != FrontSeat())
            free.push_back(seat);
    }
    Shuffle(free);
    auto opponents = std::ranges::count_if(_seats, [](const Seat& seat) { return seat.IsTaken() && !seat.Player; });
    for (const int seat : free) {
        if (opponents++ < Info().OpponentCount)
            SeatOpponent(seat);
    }
}

// A held seat is not ready even if it has chips enough, so a player who has yet to answer is not
// counted towards a round.
bool CardRoom::IsReady(int seat) const {
    const Seat& place = SeatAt(seat);
    return place.IsTaken() && place.Held == Hold::None && place.Chips >= LeastToPlay(seat);
}

// Draws names until one is not in use at this table, so no two opponents here share a name.
void CardRoom::SeatOpponent(int seat) {
    QString name = NextOpponentName();
    while (std::ranges::count(_seats, name, &Seat::Name) > 0)
        name = NextOpponentName();
    Occupy(seat, {.Name = name, .Chips = MinimumBuyIn(seat) * RandomInt(1, 5)});
}

// Replaces the whole seat, which also clears any hold and missed turns of the last occupant. The
// caller must have made sure that the seat is free.
void CardRoom::Occupy(int seat, Seat occupant) {
    const Seat& place = SeatAt(seat) = std::move(occupant);
    const QString picture = place.Player ? place.Player->Player.ProfilePictureUrl : QString();
    Broadcast(Op::PlayerTakeSeat, Room::SittingPlayerInfoPacket{seat, place.Name, place.Chips, picture});
}

// OnVacate runs first, while the seat still shows its occupant and chips. The seat is then emptied
// into a local copy, from which a guest's chips go back to the wallet; an opponent's chips just
// vanish. Stopping the hold keeps its timeout from vacating whoever sits here next.
void CardRoom::Vacate(int seat) {
    OnVacate(seat);
    const Seat left = std::exchange(SeatAt(seat), {});
    _holds[static_cast<std::size_t>(seat)].Stop();
    Broadcast(Op::PlayerLeaveSeat, seat);
    if (!left.Player)
        return;
    left.Player->Wallet += left.Chips;
    left.Player->Send(Op::YouLeaveSeat);
    left.Player->Send(Op::UpdateAccountChip, left.Player->Wallet);
}

// Keeps the moment of the start, so that OnRejoin can give a guest who comes in halfway the
// seconds that are left.
Routine CardRoom::CountDownToStart(int seconds) {
    _startsAt = GetClock().Now() + Seconds(seconds);
    Broadcast(Op::StartGameStartTimer, seconds);
    co_await Wait(Seconds(seconds + 1)); // The client shows 0 for a second.
}

void CardRoom::Tell(int seat, AnyOpCode opCode, Payload payload) const {
    if (const Guest* guest = SeatAt(seat).Player)
        guest->Send(opCode, std::move(payload));
}

// Only a suggestion: nothing is reserved, and OnJoin chooses again. A full table suggests seat 0.
void CardRoom::OnWelcome(Guest& guest, JoinedGameServerPacket& welcome) {
    welcome.TakingSeat = ChooseSeat(guest).value_or(0);
}

// A guest with a buy-in is queued first, because the chosen seat may still be in the running
// round. SeatArrivals is tried at once, so a seat that is out of the round is taken without
// waiting for Run.
void CardRoom::OnJoin(Guest& guest) {
    OnRejoin(guest);
    if (const std::optional<int> seat = ChooseSeat(guest); seat && guest.BuyIn) {
        _arrivals.push_back({&guest, *seat});
        SeatArrivals();
    }
    // The first guest sets the loop going. The check keeps later ones from replacing it in
    // mid-round.
    if (!_rounds.IsRunning())
        _rounds = Run();
}

// Replays the state of the table to one guest: wallet, seats, holds, own seat, countdown, round.
// OnJoin uses it too, so newcomers and returning guests get the same account.
void CardRoom::OnRejoin(Guest& guest) {
    guest.Send(Op::UpdateAccountChip, guest.Wallet);
    for (int seat = 0; seat < SeatCount(); ++seat) {
        const Seat& place = SeatAt(seat);
        if (!place.IsTaken())
            continue;
        const QString picture = place.Player ? place.Player->Player.ProfilePictureUrl : QString();
        guest.Send(RoomSyncOpCode::PlayerAtSeat, Room::SittingPlayerInfoPacket{seat, place.Name, place.Chips, picture});
        if (place.Held != Hold::None)
            guest.Send(RoomSyncOpCode::PlayerReserved, Room::PlayerReservedPacket{seat, SecondsUntil(place.HeldUntil)});
    }
    if (const std::optional<int> seat = SeatOf(guest))
        guest.Send(RoomSyncOpCode::YouTookSeat, *seat);
    if (SecondsUntil(_startsAt) > 0)
        guest.Send(RoomSyncOpCode::GameSessionStarterTimer, SecondsUntil(_startsAt));
    DescribeRound(guest);
}

// A sit-down request is only looked at for a guest without a seat, which keeps a guest from
// holding two. From a seated guest it falls through to the game.
void CardRoom::OnMessage(Guest& guest, const IncommingMessage& message) {
    const AnyOpCode request = message.OpCode;
    if (const std::optional<int> seat = SeatOf(guest)) {
        HandleSeatedMessage(*seat, message);
    } else if (request == _requests.SitDown) {
        const auto wish = message.Read<Room::SitDownPacket>();
        SitDown(guest, wish.Seat, wish.Amount);
    } else if (request == _requests.ViewerRequestQuickSeat) {
        AnswerQuickSeat(guest, message.Read<ClientViewerRequestQuickSeatPacket>());
    }
}

void CardRoom::AnswerQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request) {
    const SeatOffer offer = OfferQuickSeat(guest, request);
    guest.Send(offer.IsGranted ? Op::SuccessRequestQuickSeat : Op::FailedRequestQuickSeat, offer.Text);
}

void CardRoom::HandleSeatedMessage(int seat, const IncommingMessage& message) {
    const AnyOpCode request = message.OpCode;
    // The answers to a question count only while that very hold is on. At other times they end up
    // in OnGameMessage like anything else the room does not know.
    const Hold held = SeatAt(seat).Held;
    if (request == _requests.SendChat) {
        if (message.HasData())
            Broadcast(Op::PlayerChat, Room::ChatPacket{static_cast<std::uint8_t>(seat), message.AsString()});
    } else if (request == _requests.StandUp || (request == _requests.CancelBuyBack && held == Hold::BuyBack)) {
        Vacate(seat);
    } else if (request == _requests.ManualTopUp) {
        // The round is checked first, so that no money leaves the wallet for a seat that still has
        // a stake in play. Both refusals give the same answer.
        if (IsInRound(seat) || !AddChips(seat, message.AsDecimal()))
            Tell(seat, Op::NotEnoughAccountChips);
    } else if (request == _requests.BuyBack && held == Hold::BuyBack) {
        const bool isPaid = AddChips(seat, message.AsDecimal());
        Tell(seat, isPaid ? Op::PlayerBuyBack : Op::BuyBackNoMoney);
        // A failed payment gives up the seat at once instead of letting the hold run out.
        isPaid ? ReleaseSeat(seat) : Vacate(seat);
    } else if (request == _requests.AfkConfirmStay && held == Hold::Stay) {
        Tell(seat, Op::AfkStaying);
        ReleaseSeat(seat);
    } else {
        OnGameMessage(seat, message);
    }
}

// Goes through the queue and keeps only the guests whose seat is still in the round. The others
// get one try and are dropped, whether or not SitDown accepts them.
void CardRoom::SeatArrivals() {
    std::erase_if(_arrivals, [this](const Arrival& arrival) {
        if (IsInRound(arrival.Place))
            return false;
        if (!SeatOf(*arrival.Visitor)) { // It may have sat down by itself meanwhile.
            // Only an opponent makes way. If another guest has taken the seat, SitDown refuses
            // with "^seat_not_free".
            if (SeatAt(arrival.Place).IsTaken() && !SeatAt(arrival.Place).Player)
                Vacate(arrival.Place);
            SitDown(*arrival.Visitor, arrival.Place, *arrival.Visitor->BuyIn);
        }
        return true;
    });
}

void CardRoom::OnLeave(Guest& guest) {
    // The queue holds plain pointers to guests, so the entry must go before the guest does.
    std::erase_if(_arrivals, [&guest](const Arrival& arrival) { return arrival.Visitor == &guest; });
    if (const std::optional<int> seat = SeatOf(guest))
        Vacate(*seat);
}

std::optional<Decimal> CardRoom::ChipsOf(const Guest& guest) {
    const std::optional<int> seat = SeatOf(guest);
    return seat ? std::optional(SeatAt(*seat).Chips) : std::nullopt;
}

// The change is added to the seat's chips, so a negative one takes away. Without a seat nothing
// changes and the result is nullopt.
std::optional<AnyOpCode> CardRoom::ChangeChipsOf(const Guest& guest, const Decimal& change) {
    const std::optional<int> seat = SeatOf(guest);
    if (!seat)
        return std::nullopt;
    SetChips(*seat, SeatAt(*seat).Chips + change);
    return Op::UpdateSittingChips;
}

Routine CardRoom::Run() {
    while (true) {
        // Guests go before opponents, so that a new opponent cannot take the seat a guest is
        // waiting for.
        SeatArrivals();
        SeatOpponents();
        const auto isReady = [this](int seat) { return IsReady(seat); };
        if (std::ranges::count_if(std::views::iota(0, SeatCount()), isReady) >= 2) {
            co_await PlayRound();
            CountRound();
        }
        for (int seat = 0; seat < SeatCount(); ++seat)
            ReviewSeat(seat);
        MakeSmallTalk();
        // Also the only pause when too few seats are ready; without it the loop would spin.
        co_await Wait(1s);
    }
}

// The seat and the limits are checked before Withdraw, the one check that takes money, so a
// refusal leaves the wallet as it was. A maximum of 0 means no upper limit.
void CardRoom::SitDown(Guest& guest, int seat, const Decimal& amount) {
    const bool isTooMuch = Info().MaximumBuyIn > 0 && amount > Info().MaximumBuyIn;
    if (SeatAt(seat).IsTaken())
        return guest.Send(Op::FailedRequestSitDown, "^seat_not_free");
    if (isTooMuch)
        return guest.Send(Op::FailedRequestSitDown, "^chips_too_much");
    if (amount < MinimumBuyIn(seat) || !guest.Withdraw(amount))
        return guest.Send(Op::FailedRequestSitDown, "^not_enough_chips");
    Occupy(seat, {.Name = guest.Player.Name, .Player = &guest, .Chips = amount});
    guest.Send(Op::YouTakeSeat, seat);
    SetChips(seat, amount);
    guest.Send(Op::UpdateAccountChip, guest.Wallet);
}

// The seat must have a guest, since Player is dereferenced unchecked. Seated messages guarantee
// that.
bool CardRoom::AddChips(int seat, const Decimal& amount) {
    Guest& guest = *SeatAt(seat).Player;
    if ((Info().MaximumBuyIn > 0 && amount > Info().MaximumBuyIn) || !guest.Withdraw(amount))
        return false;
    SetChips(seat, SeatAt(seat).Chips + amount);
    guest.Send(Op::UpdateAccountChip, guest.Wallet);
    return true;
}

// Too few chips weigh more than missed turns. A short opponent leaves, a short guest whose wallet
// is below the minimum buy-in leaves too, and any other short guest is asked to buy back. With
// chips enough, a guest is asked to stay after 2 missed turns. Seats already on hold are skipped,
// or their countdown would start over.
void CardRoom::ReviewSeat(int seat) {
    const Seat& place = SeatAt(seat);
    if (!place.IsTaken() || place.Held != Hold::None)
        return;
    const bool isShort = place.Chips < LeastToPlay(seat);
    if (isShort && !place.Player) {
        Vacate(seat);
    } else if (isShort && place.Player->Wallet < Info().MinimumBuyIn) {
        Tell(seat, Op::BuyBackNoMoney);
        Vacate(seat);
    } else if (isShort || place.MissedTurns >= MissedTurnsBeforeAsking) {
        _holds[static_cast<std::size_t>(seat)] = HoldSeat(seat, isShort ? Hold::BuyBack : Hold::Stay);
    }
}

// The lines after the wait are the timeout. ReleaseSeat and Vacate stop this routine through its
// slot, so an answer in time keeps them from running. Vacate stays last here because it stops that
// same slot.
Routine CardRoom::HoldSeat(int seat, Hold reason) {
    SeatAt(seat).Held = reason;
    SeatAt(seat).HeldUntil = GetClock().Now() + HoldTime;
    Broadcast(Op::MarkPlayerAtSeatAsReserved, seat);
    Tell(seat, reason == Hold::BuyBack ? Op::AskBuyBack : Op::AfkAskStay);
    co_await Wait(HoldTime);
    Tell(seat, reason == Hold::BuyBack ? Op::BuyBackTimeOut : Op::AfkTimeOut);
    Vacate(seat);
}

void CardRoom::ReleaseSeat(int seat) {
    _holds[static_cast<std::size_t>(seat)].Stop();
    SeatAt(seat).Held = Hold::None;
    // Otherwise the next review would find the old count and ask again.
    SeatAt(seat).MissedTurns = 0;
    Broadcast(Op::UnmarkPlayerAtSeatAsReserved, seat);
}

void CardRoom::MakeSmallTalk() {
    constexpr int Emojis = 25;
    const auto seat = static_cast<std::uint8_t>(RandomInt(0, SeatCount() - 1));
    if (!SeatAt(seat).IsTaken() || SeatAt(seat).Player)
        return;
    if (Chance(0.5))
        Broadcast(Op::PlayerEmoji, Room::EmojiPacket{seat, static_cast<std::uint8_t>(RandomInt(1, Emojis))});
    else
        Broadcast(Op::PlayerChat, Room::ChatPacket{seat, SmallTalk[seat % SmallTalk.size()]});
}

// Rounds up, so 0.2 seconds left still count as 1. A moment that has passed gives 0 or less.
int CardRoom::SecondsUntil(Seconds moment) const {
    return static_cast<int>(std::ceil((moment - GetClock().Now()).count()));
}

} // namespace Nimbra::StandIn
