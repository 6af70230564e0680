/*
 * Plays rounds of three-card hands in which each betting seat plays against the banker. A phase
 * variable steps from idle through betting, dealing, showing and settling, and decides which
 * messages and timers still have an effect. Bets are promises: chips move only at settlement, so a
 * cancelled round needs no refund. The bets, the hands and the set of shown seats last for one
 * round, while the jackpot carries over to the next.
 */
#include "standin/sakong/BandarSakongTable.h"

#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomCatalogue.h"
#include "games/sakong/protocol/OpCodes.h"

#include <numeric>

namespace Nimbra::StandIn {
namespace {

using namespace BandarSakong::Shared;
using namespace Sakong::Shared;
using Op = ServerToClient;
namespace Key = BandarSakongGame::RoomPropertiesKey;

constexpr int BetSeconds = 8;
constexpr int ShowSeconds = 5;
/// The client's animations set this pace.
constexpr Seconds DealTime = 1.5s;
constexpr Seconds ChipFlight = 0.6s;
constexpr Seconds ResultTime = 2.5s;
// With a minimum bet of 100 the jackpot opens at 50,000.
constexpr int FirstJackpotInBets = 500;

std::uint8_t ByteOf(int number) {
    return static_cast<std::uint8_t>(number);
}

// Three equal cards count only from jacks upward; three nines, for example, win nothing.
JackpotHand JackpotHandOf(const Hand& hand) {
    const CardRank rank = hand.card1.Rank();
    if (rank != hand.card2.Rank() || rank != hand.card3.Rank())
        return JackpotHand::Unknown;
    switch (rank) {
    case CardRank::Ace: return JackpotHand::AAA;
    case CardRank::King: return JackpotHand::KKK;
    case CardRank::Queen: return JackpotHand::QQQ;
    case CardRank::Jack: return JackpotHand::JJJ;
    default: return JackpotHand::Unknown;
    }
}

/// In whole percent of the jackpot.
int JackpotShare(JackpotHand hand) {
    switch (hand) {
    case JackpotHand::AAA: return 60;
    case JackpotHand::KKK: return 30;
    case JackpotHand::QQQ: return 20;
    case JackpotHand::JJJ: return 10;
    default: return 0;
    }
}

} // namespace

BandarSakongTable::BandarSakongTable(const TableSetup& setup)
    : CardRoom(setup, Room::RoomRequests::Of<ClientToServer>()),
      _jackpot(Decimal(FirstJackpotInBets) * Property(Key::MinimumBet)) {}

// The round does not start without a ready banker. The banker is checked again after the
// countdown, since the seat may have changed meanwhile.
Routine BandarSakongTable::PlayRound() {
    if (!IsReady(BankerSeat))
        co_return;
    // Set before the opponents' bets are scheduled, as PlaceBet refuses bets in any other phase.
    _phase = Phase::Betting;
    _bets.clear();
    LetOpponentsBet();
    co_await CountDownToStart(BetSeconds);
    // Closes the betting at once, so a bet that arrives later is ignored.
    _phase = Phase::Dealing;
    Broadcast(RoomServerToClient::CancelGameStartTimer);
    // Only seated guests are counted here. PlaceBet sets the count back to zero when they bet.
    for (int seat = 1; seat < SeatCount(); ++seat) {
        if (SeatAt(seat).Player && !_bets.contains(seat))
            ++SeatAt(seat).MissedTurns;
    }
    // The bets are emptied before the removals are sent, and no chips need to go back, as none
    // were taken.
    if (_bets.empty() || !IsReady(BankerSeat)) {
        for (const auto& [seat, bet] : std::exchange(_bets, {}))
            Broadcast(Op::RemoveBet, seat);
        _phase = Phase::Idle;
        co_return;
    }

    Deal();
    co_await Wait(DealTime);
    _phase = Phase::Showing;
    // Kept so that DescribeRound can tell a guest who arrives now how long the showing still
    // lasts.
    _showEndsAt = GetClock().Now() + Seconds(ShowSeconds);
    Broadcast(Op::StartGameSessionTimer, ShowSeconds);
    // About half of the opponents show early, at a random second. The rest are shown after the
    // wait, and ShowHand ignores repeats, so the two cannot clash.
    for (const auto& [seat, hand] : _hands) {
        if (!SeatAt(seat).Player && Chance(0.5))
            After(Seconds(RandomInt(1, ShowSeconds - 1)), [this, seat] { ShowHand(seat); });
    }
    co_await Wait(Seconds(ShowSeconds));
    for (const auto& [seat, hand] : _hands)
        ShowHand(seat);
    Broadcast(Op::TimesUp);
    co_await Wait(1s);

    _phase = Phase::Settling;
    Settle();
    co_await Wait(ChipFlight);
    Broadcast(Op::GameEnd);
    co_await Wait(ResultTime);
    _phase = Phase::Idle;
    _bets.clear();
    _hands.clear();
    _shown.clear();
    Broadcast(Op::GameEndCleanUp);
}

// The bets are only scheduled here, at most 6 s into the 8 s of betting, so they land before it
// closes. PlaceBet checks the seat again when the timer fires.
void BandarSakongTable::LetOpponentsBet() {
    const int minimum = Property(Key::MinimumBet);
    for (int seat = 1; seat < SeatCount(); ++seat) {
        if (!SeatAt(seat).IsTaken() || SeatAt(seat).Player || !Chance(0.85))
            continue;
        const std::int64_t bet = std::int64_t{minimum} * RandomInt(1, 5);
        After(Seconds(RandomInt(1, BetSeconds - 2)), [this, seat, bet] { PlaceBet(seat, bet); });
    }
}

// The total replaces an earlier bet and is not added to it. With 700 chips and a maximum of 1000,
// a request for 900 becomes 700. Zero or less withdraws the bet.
void BandarSakongTable::PlaceBet(int seat, std::int64_t total) {
    if (_phase != Phase::Betting || seat == BankerSeat || !SeatAt(seat).IsTaken())
        return;
    const std::int64_t cap = std::min(SeatAt(seat).Chips.Truncate().ToInt64(), std::int64_t{Property(Key::MaximumBet)});
    total = std::clamp<std::int64_t>(total, 0, cap);
    if (total == 0) {
        if (_bets.erase(seat) > 0)
            Broadcast(Op::RemoveBet, seat);
        return;
    }
    _bets[seat] = total;
    SeatAt(seat).MissedTurns = 0;
    Broadcast(Op::SubmitBet, SubmitBetPacket{ByteOf(seat), static_cast<std::int32_t>(total)});
}

// Deals to the banker and to the seats with a bet; the others get no hand and take no part in the
// settlement.
void BandarSakongTable::Deal() {
    std::vector<int> ids(Card::DeckSize);
    std::iota(ids.begin(), ids.end(), 0);
    // As the cards set in advance go in front, they are removed from the rest to avoid duplicates.
    std::erase_if(ids, [this](int id) { return std::ranges::count(NextCards, id) > 0; });
    Shuffle(ids);
    std::deque<int> deck(NextCards.begin(), NextCards.end());
    deck.insert(deck.end(), ids.begin(), ids.end());
    NextCards.clear();
    const auto draw = [&deck] {
        const Card card{deck.front()};
        deck.pop_front();
        return card;
    };

    _start = {.gameId = _start.gameId + 1};
    _hands.clear();
    _shown.clear();
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (seat != BankerSeat && !_bets.contains(seat))
            continue;
        // Two cards are drawn in statements of their own because C++ leaves the order of function
        // arguments open. This way the cards keep the order of the deck.
        const Card first = draw();
        const Card second = draw();
        _hands.emplace(seat, HandEvaluator::Evaluate(first, second, draw()));
        // The packet has no place for the banker, so seat 3 is found at index 2.
        if (seat != BankerSeat)
            _start.IsParticipant.at(static_cast<std::size_t>(seat - 1)) = true;
    }
    Broadcast(Op::GameStartAll, _start);
    // The jackpot grows by one minimum bet per deal, and no seat is charged for it.
    Broadcast(Op::UpdateFreeJackpotAmount, _jackpot += Property(Key::MinimumBet));
    for (const auto& [seat, hand] : _hands) {
        const HandCardPacket cards = HandCardOf(seat);
        Tell(seat, Op::GameStartParticipant, ParticipantGameStartPacket{cards.Cards});
    }
}

// A timer, a guest's request and the end of the showing may each ask for the same hand. The
// insertion succeeds once, so it is broadcast once.
void BandarSakongTable::ShowHand(int seat) {
    if (!_hands.contains(seat) || !_shown.insert(seat).second)
        return;
    Broadcast(Op::ShowPlayerHandCard, HandCardOf(seat));
}

// Settles each bet against the banker's hand, then the banker's balance in one step. If seats win
// 100 and lose 300, the banker gains 200.
void BandarSakongTable::Settle() {
    const Hand& banker = _hands.at(BankerSeat);
    Decimal bankerResult;
    for (const auto& [seat, bet] : _bets) {
        const Hand& hand = _hands.at(seat);
        // Equal ranks are decided by the closer comparison, and if that favours neither hand, the
        // banker wins.
        const bool isWon =
            hand.handRank > banker.handRank || (hand.handRank == banker.handRank && hand.IsBetterHandThan(banker));
        const Decimal result = isWon ? Decimal(bet) : -Decimal(bet);
        Broadcast(isWon ? Op::BettingPlayerWin : Op::DealerWin, seat);
        Broadcast(Op::ShowWinAmount, ShowWinAmountPacket{ByteOf(seat), result});
        SetChips(seat, SeatAt(seat).Chips + result);
        bankerResult -= result;
        PayJackpot(seat);
    }
    Broadcast(Op::ShowWinAmount, ShowWinAmountPacket{ByteOf(BankerSeat), bankerResult});
    SetChips(BankerSeat, SeatAt(BankerSeat).Chips + bankerResult);
    PayJackpot(BankerSeat);
}

// The share is taken from what is left: from 50,000 three aces win 30,000, and three kings after
// that 6000 of the remaining 20,000. Other hands have a share of 0 and return early.
void BandarSakongTable::PayJackpot(int seat) {
    const JackpotHand hand = JackpotHandOf(_hands.at(seat));
    const Decimal prize = (_jackpot * JackpotShare(hand) / 100).Truncate();
    if (prize <= 0)
        return;
    _jackpot -= prize;
    SetChips(seat, SeatAt(seat).Chips + prize);
    Tell(seat, Op::WinFreeJackpot, WinFreeJackpotPacket{hand, static_cast<std::int32_t>(prize.ToInt64())});
    Broadcast(Op::UpdateFreeJackpotAmount, _jackpot);
}

// The seat must have been dealt a hand, since at() throws otherwise.
HandCardPacket BandarSakongTable::HandCardOf(int seat) const {
    const Hand& hand = _hands.at(seat);
    return {ByteOf(seat),
            {ByteOf(hand.card1.Id), ByteOf(hand.card2.Id), ByteOf(hand.card3.Id)},
            ByteOf(Sakong::Shared::Extensions::GetValuePoint(hand.handRank))};
}

// Sends one guest the jackpot and the bets, and after the deal also the session, the guest's own
// cards and the hands already shown. Hidden hands of others are left out.
void BandarSakongTable::DescribeRound(Guest& guest) {
    guest.Send(Op::UpdateFreeJackpotAmount, _jackpot);
    for (const auto& [seat, bet] : _bets)
        guest.Send(SyncOpCode::BetAtSeat, SubmitBetPacket{ByteOf(seat), static_cast<std::int32_t>(bet)});
    if (_hands.empty())
        return;
    guest.Send(SyncOpCode::GameSession, _start);
    if (const std::optional<int> seat = SeatOf(guest); seat && _hands.contains(*seat))
        guest.Send(SyncOpCode::GameSessionParticipant, ParticipantGameStartPacket{HandCardOf(*seat).Cards});
    for (const int seat : _shown)
        guest.Send(SyncOpCode::GameSessionShowPlayerHandCard, HandCardOf(seat));
    // The phase is checked as well, because outside the showing the end time may stem from an
    // earlier round. The cast cuts off fractions, so with under a second left nothing is sent.
    if (const auto left = static_cast<int>((_showEndsAt - GetClock().Now()).count());
        _phase == Phase::Showing && left > 0)
        guest.Send(SyncOpCode::GameSessionTimeLeft, left);
}

// The phase for a bet is checked in PlaceBet, the one for showing cards here.
void BandarSakongTable::OnGameMessage(int seat, const IncommingMessage& message) {
    switch (message.Op<ClientToServer>()) {
    case ClientToServer::SubmitBet: return PlaceBet(seat, message.AsInt());
    case ClientToServer::ShowCard:
        if (_phase == Phase::Showing)
            ShowHand(seat);
        return;
    default: return;
    }
}

// Only an open bet is withdrawn. After the betting closes it stays, and Settle still counts it.
void BandarSakongTable::OnVacate(int seat) {
    if (_phase == Phase::Betting && _bets.erase(seat) > 0)
        Broadcast(Op::RemoveBet, seat);
}

bool BandarSakongTable::IsInRound(int seat) const {
    return _phase != Phase::Idle && _phase != Phase::Betting && _hands.contains(seat);
}

// The banker must be able to cover at least one bet of the maximum size.
Decimal BandarSakongTable::LeastToPlay(int seat) const {
    return seat == BankerSeat ? Property(Key::MaximumBet) : Property(Key::MinimumBet);
}

Decimal BandarSakongTable::MinimumBuyIn(int seat) const {
    return seat == BankerSeat ? Property(Key::Bandar) : Property(Key::MaximumBet);
}

// Only a guest on the banker's seat stands in the way; one held by an opponent is still chosen.
std::optional<int> BandarSakongTable::ChooseSeat(const Guest& guest) const {
    if (guest.AsDealer && !SeatAt(BankerSeat).Player)
        return BankerSeat;
    return CardRoom::ChooseSeat(guest);
}

void BandarSakongTable::SeatOpponents() {
    CardRoom::SeatOpponents();
    // Now and then the banker's seat stays free for a round, for whoever wants it.
    if (!SeatAt(BankerSeat).IsTaken() && Chance(0.7))
        SeatOpponent(BankerSeat);
}

/// The banker's seat is not moved on demand: a request for it while it is taken is queued, and nothing comes of it.
void BandarSakongTable::AnswerQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request) {
    if (request.CapsaSitAsDealer && SeatAt(BankerSeat).IsTaken())
        return guest.Send(RoomServerToClient::SuccessRequestQuickSeat, QString("AddedIntoQueueList"));
    CardRoom::AnswerQuickSeat(guest, request);
}

} // namespace Nimbra::StandIn
