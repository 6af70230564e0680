/*
 * Runs the betting of a hand: it deals seats in, plays streets turn by turn, gathers bets into
 * pots and pays them out. `PlayStreet` walks the seats and `PlayTurn` opens a turn in `_turn`,
 * which a player's message, a departure or the deadline closes through `Stay` or `Fold`. Chips
 * leave a seat through `PostBet`, and `Collect` moves the bets of the street into what each stake
 * has gathered. The shared state is `_turn` and `_stakes`, which holds one entry a seat and is
 * renewed by `StartHand` and cleared by `EndHand`.
 */
#include "standin/cardroom/BettingTable.h"

#include "framework/packets/OpCodes.h"

namespace Nimbra::StandIn {
namespace {

/// The client's chips need this long to land, and to reach the pot.
constexpr Seconds BetFlight = 0.8s;
constexpr Seconds Gathering = 1.1s;

std::uint8_t AsByte(auto number) {
    return static_cast<std::uint8_t>(number);
}

} // namespace

BettingTable::BettingTable(const TableSetup& setup, const Room::RoomRequests& requests, const Ops& ops,
                           const Decimal& blind)
    : CardRoom(setup, requests), _ops(ops), _blind(blind), _stakes(setup.Room.SeatCount) {}

void BettingTable::StartHand() {
    for (int seat = 0; seat < SeatCount(); ++seat)
        EditStake(seat) = {.IsDealtIn = IsReady(seat)};
    // The stakes must be renewed first, since the next dealer is looked for among them.
    _dealerSeat = NextContender(_dealerSeat);
}

void BettingTable::PostBet(int seat, const Decimal& amount) {
    Stake& stake = EditStake(seat);
    if (!stake.CanAct())
        return;
    // A bet is cut to the chips at hand: 50 asked of a seat with 30 posts 30 and puts it all in.
    const Decimal added = std::min(amount, SeatAt(seat).Chips);
    Broadcast(_ops.PlayerAddBet, Room::PlayerAddBetPacket{AsByte(seat), stake.Bet, stake.Bet + added});
    stake.Bet += added;
    SetChips(seat, SeatAt(seat).Chips - added);
    stake.IsAllIn = SeatAt(seat).Chips == 0;
    if (stake.IsAllIn)
        Broadcast(_ops.PlayerAllIn, seat);
}

Routine BettingTable::PlayStreet(int firstSeat) {
    // A raise gives every other seat another turn.
    for (int seat = firstSeat, seatsLeft = SeatCount(); seatsLeft > 0; seat = (seat + 1) % SeatCount(), --seatsLeft) {
        if (!HasDecision(seat))
            continue;
        const Decimal before = BetToMatch();
        co_await PlayTurn(seat);
        // The loop's own countdown then takes one off, so at a table of five the four other seats
        // are asked again, and the raiser only if one of them raises too.
        if (BetToMatch() > before)
            seatsLeft = SeatCount();
    }
    co_await Collect();
}

void BettingTable::Pay(const Pot& pot, const std::vector<int>& winners) {
    if (winners.empty())
        return;
    // Shares are cut to whole units, or to cents for "usd", and the first winner takes the rest:
    // 100 among three gives 34, 33 and 33, or 33.34 and twice 33.33. The chips change silently
    // here; `AnnounceChips` is what sends them out.
    const Decimal share = (pot.Amount / winners.size()).Truncate(Info().Agent == "usd" ? 2 : 0);
    for (const int seat : winners)
        SeatAt(seat).Chips += share;
    SeatAt(winners.front()).Chips += pot.Amount - share * winners.size();
}

void BettingTable::AnnounceChips() {
    for (const int seat : Contenders())
        SetChips(seat, SeatAt(seat).Chips);
}

void BettingTable::EndHand() {
    std::ranges::fill(_stakes, Stake());
}

std::vector<int> BettingTable::Contenders() const {
    std::vector<int> seats;
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (StakeAt(seat).Contends())
            seats.push_back(seat);
    }
    return seats;
}

// `Contenders` lists seats in rising order, which the binary search needs. Among 1, 3 and 5, seat
// 3 leads to 5 and seat 5 wraps round to 1. With no contender the seat given comes back.
int BettingTable::NextContender(int seat) const {
    const std::vector<int> seats = Contenders();
    const auto next = std::ranges::upper_bound(seats, seat);
    if (next != seats.end())
        return *next;
    return seats.empty() ? seat : seats.front();
}

Room::YourActionTurnPacket BettingTable::TurnOf(int seat) const {
    return {StakeAt(seat).Bet, BetToMatch(), SeatAt(seat).Chips};
}

// Only the seat whose turn is open is heard. A check that owes chips, or a raise out of range,
// gets the same offer again, and the turn stays open with its old deadline.
void BettingTable::OnGameMessage(int seat, const IncommingMessage& message) {
    if (!_turn || _turn->Seat != seat)
        return;
    SeatAt(seat).MissedTurns = 0;
    switch (message.Op<Room::BettingRequest>()) {
    case Room::BettingRequest::Fold: return Fold(seat);
    case Room::BettingRequest::Call: return Stay(seat, Lacking(seat));
    case Room::BettingRequest::Check: return Lacking(seat) == 0 ? Stay(seat, 0) : OfferTurn(seat, TurnOf(seat));
    case Room::BettingRequest::AddStake: {
        const Decimal amount = message.AsDecimal();
        const Decimal chips = SeatAt(seat).Chips;
        // The amount is what is added now, not the new total. A seat with fewer chips than the
        // least raise may still put in all of them: with 30 chips and a least raise of 40, just 30
        // is legal.
        const bool isLegal = amount <= chips && amount >= std::min(LeastRaise(seat), chips);
        return isLegal ? Stay(seat, amount) : OfferTurn(seat, TurnOf(seat));
    }
    }
}

void BettingTable::OnVacate(int seat) {
    // If it was this seat's turn, the fold also closes it, and `PlayTurn` stops waiting.
    if (StakeAt(seat).Contends())
        Fold(seat);
}

bool BettingTable::HasDecision(int seat) const {
    // When the others have folded or are all in, the last seat able to act is asked only if it
    // still has a bet to meet, as there is nobody left to answer a raise.
    const bool isAlone = std::ranges::count_if(_stakes, &Stake::CanAct) == 1;
    return StakeAt(seat).CanAct() && Contenders().size() > 1 && (!isAlone || Lacking(seat) > 0);
}

Routine BettingTable::PlayTurn(int seat) {
    _turn = Turn{seat, GetClock().Now() + TurnTime};
    AnnounceTurn(seat, TurnTime);
    if (SeatAt(seat).Player) {
        OfferTurn(seat, TurnOf(seat));
        // `Stay` and `Fold` reset `_turn` from outside this routine, so it is looked at anew each
        // frame. If it is still open at the deadline, the seat checks when it owes nothing and
        // folds otherwise.
        while (_turn && !HasReached(GetClock().Now(), _turn->EndsAt))
            co_await NextFrame();
        if (_turn) {
            ++SeatAt(seat).MissedTurns;
            Lacking(seat) == 0 ? Stay(seat, 0) : Fold(seat);
        }
    } else {
        co_await Wait(0.1s * RandomInt(5, 12));
        PlayOpponent(seat);
    }
    Broadcast(_ops.OnActionTurnFinish);
    co_await Wait(0.3s);
}

void BettingTable::AnnounceTurn(int seat, Seconds length) {
    Broadcast(_ops.OtherPlayerActionTurn, Room::OtherPlayerActionTurn{seat, static_cast<int>(length.count())});
}

/// It never looks at its cards: it mostly stays, and minds a bet more the larger it is.
void BettingTable::PlayOpponent(int seat) {
    const Decimal lacking = Lacking(seat);
    const Decimal chips = SeatAt(seat).Chips;
    // With a blind of 10, a bet of more than 40 to meet is folded 55 times in 100, and a smaller
    // one 30. The later chances are drawn only if the earlier branches were not taken.
    if (lacking > 0 && Chance(lacking > 4 * _blind ? 0.55 : 0.3))
        Fold(seat);
    else if (chips < 8 * _blind && Chance(0.3))
        Stay(seat, chips);
    else if (BetToMatch() <= 2 * _blind && Chance(0.18))
        Stay(seat, LeastRaise(seat) + _blind * RandomInt(0, 2));
    else
        Stay(seat, lacking);
}

void BettingTable::Stay(int seat, const Decimal& amount) {
    _turn.reset();
    const Decimal chips = SeatAt(seat).Chips;
    const Decimal added = std::min(amount, chips);
    if (added == 0)
        return LogAction("GLCheck", seat, 0, SoundCode::Check);
    if (added <= Lacking(seat))
        LogAction("GLCall", seat, added, added == chips ? SoundCode::AllIn : SoundCode::Call);
    else
        LogAction(BetToMatch() == 0 ? "GLBet" : "GLRaise", seat, added,
                  added == chips ? SoundCode::AllIn : SoundCode::Raise);
    // Posted last, because it changes the chips and the bet by which the lines above tell a call
    // from a bet or a raise.
    PostBet(seat, added);
}

void BettingTable::Fold(int seat) {
    if (_turn && _turn->Seat == seat)
        _turn.reset();
    EditStake(seat).HasFolded = true;
    LogAction("GLFold", seat, 0, SoundCode::Fold);
    Broadcast(_ops.PlayerFolded, seat);
}

void BettingTable::LogAction(const QString& action, int seat, const Decimal& amount, SoundCode sound) {
    QStringList fields{action, SeatAt(seat).Name};
    if (amount > 0)
        fields.append(amount.ToString());
    Broadcast(RoomServerToClient::GameLog, fields.join(';'));
    Broadcast(_ops.PlaySound, static_cast<int>(sound));
}

Routine BettingTable::Collect() {
    co_await Wait(BetFlight);
    if (ReturnUnmatchedBet())
        co_await Wait(BetFlight);
    // Read before the bets are set to zero, since the announcements below still need it.
    const Decimal perBet = BetToMatch();
    if (perBet == 0)
        co_return;

    // Pots are worked out before and after the bets move over, so that only those that changed are
    // announced, with their old and new amounts. A pot that is new held 0.
    const std::vector<Pot> before = Pots();
    for (Stake& stake : _stakes)
        stake.Gathered += std::exchange(stake.Bet, 0);
    for (std::size_t potId = 0; const Pot& pot : Pots()) {
        const Decimal held = potId < before.size() ? before[potId].Amount : 0;
        if (pot.Amount != held)
            AnnounceCollection({AsByte(potId), held, pot.Amount, perBet});
        ++potId;
    }
    co_await Wait(Gathering);
}

// Takes the highest bet out for a moment, so that `BetToMatch` tells what the others have put in.
// Bets of 100, 60 and 60 return 40 and leave 60. Two equal highest bets return nothing, and
// neither does a seat that no longer contends, whose bet is put back whole.
bool BettingTable::ReturnUnmatchedBet() {
    const auto highest = std::ranges::max_element(_stakes, {}, &Stake::Bet);
    const int seat = static_cast<int>(highest - _stakes.begin());
    const Decimal bet = std::exchange(highest->Bet, 0);
    highest->Bet = highest->Contends() ? BetToMatch() : bet;
    const Decimal excess = bet - highest->Bet;
    if (excess == 0)
        return false;
    // The seat gets chips back, so it is no longer all in.
    highest->IsAllIn = false;
    Broadcast(_ops.ReturnBetToPlayer, Room::ReturnBetToPlayerPacket{AsByte(seat), excess});
    SetChips(seat, SeatAt(seat).Chips + excess);
    return true;
}

} // namespace Nimbra::StandIn
