/*
 * Runs poker hands as a coroutine on top of BettingTable, which handles the turns, bets and pots.
 * A round deals the cards, pays the bonus side bets, alternates betting with board cards, and ends
 * by sharing out the pots. Side bet wishes are kept per seat between hands, while the cards and
 * what was bought live in a start packet that each deal replaces. The same state is used to
 * describe a running hand to a single guest.
 */
#include "standin/poker/PokerTable.h"

#include "engine/platform/Localization.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomPackets.h"
#include "games/poker/protocol/OpCodes.h"
#include "games/poker/rules/HandEvaluator.h"
#include "standin/poker/SideBets.h"

#include <numeric>

namespace Nimbra::StandIn {
namespace {

using namespace Poker::Shared;
using Op = ServerToClient;
namespace Key = PokerGame::RoomPropertiesKey;

// These match the fields of BettingTable::Ops by position, so their order matters.
constexpr BettingTable::Ops BettingOps{
    Op::OtherPlayerActionTurn, Op::OnActionTurnFinish, Op::PlayerFolded, Op::PlayerAllIn,
    Op::PlayerAddBet,          Op::ReturnBetToPlayer,  Op::PlaySound};
constexpr int StartSeconds = 3;
// With a ticket price of 1000 the jackpot opens at 2,500,000.
constexpr int FirstJackpotInTickets = 2500;
/// The client's animations set this pace.
constexpr Seconds DealTime = 1.6s;
constexpr Seconds StreetTime = 1s;
constexpr Seconds PotFlight = 1.5s;
constexpr Seconds TimePerPot = 5s;

// The copy does not check bounds, so the highlighted cards must fit into FiveCards.
FiveCards IdsOf(const Hand& hand) {
    FiveCards ids{};
    std::ranges::transform(hand.HighlightCards, ids.begin(),
                           [](Card card) { return static_cast<std::uint8_t>(card.Id); });
    return ids;
}

} // namespace

// The blind is read from the setup, as Property() needs Info(), which belongs to the base class
// under construction. The jackpot is set after the base, so it can use Property().
PokerTable::PokerTable(const TableSetup& setup)
    : BettingTable(setup, Room::RoomRequests::Of<ClientToServer>(), BettingOps,
                   RoomProperty(setup.Room.Properties, Key::Blind)),
      _jackpot(FirstJackpotInTickets * Property(Key::JackpotPrice)) {}

// Each co_await hands control back to the table, so guests can send messages or leave between
// steps. The contenders are therefore asked for anew each time.
Routine PokerTable::PlayRound() {
    co_await CountDownToStart(StartSeconds);
    Deal();
    co_await Wait(DealTime);
    // The bonus depends on the two hole cards alone, so it is settled before any betting.
    for (const int seat : Contenders())
        PayBonus(seat);
    // The blinds are already posted as bets, so the first street opens with the contender after
    // the big blind.
    co_await PlayStreet(NextContender(_start.BigBlindSeat));
    // The first pass deals three cards and later ones a single card, so the board grows 3, 4, 5.
    // If only one contender is left, the rest of the board is not dealt.
    for (int cards = 3; _board.size() < Hand::Size && Contenders().size() > 1; cards = 1) {
        DealBoard(cards);
        co_await Wait(StreetTime);
        co_await PlayStreet(NextContender(DealerSeat()));
    }
    co_await Showdown();
    EndHand();
    Broadcast(Op::GameEndCleanUp);
}

// Side bets are bought before the blinds are posted, and before a seat is told its start packet,
// since that packet carries the outcome of the purchase.
void PokerTable::Deal() {
    std::vector<int> cards(Card::DeckSize);
    std::iota(cards.begin(), cards.end(), 0);
    // Cards set in advance are taken out of the shuffled rest and put in front, so no card occurs
    // twice because of them. They serve one deal and are then cleared.
    std::erase_if(cards, [this](int card) { return std::ranges::count(NextCards, card) > 0; });
    Shuffle(cards);
    _deck.assign(NextCards.begin(), NextCards.end());
    _deck.insert(_deck.end(), cards.begin(), cards.end());
    NextCards.clear();
    _board.clear();

    StartHand();
    // Only the game number carries over, raised by one. The other fields return to their defaults,
    // which clears the last hand's participants.
    _start = {.GameId = _start.GameId + 1, .DealerSeat = static_cast<std::uint8_t>(DealerSeat())};
    _start.SmallBlindSeat = static_cast<std::uint8_t>(NextContender(_start.DealerSeat));
    _start.BigBlindSeat = static_cast<std::uint8_t>(NextContender(_start.SmallBlindSeat));
    for (const int seat : Contenders())
        _start.IsParticipant.at(static_cast<std::size_t>(seat)) = true;
    Broadcast(Op::GameStartAll, _start);

    for (const int seat : Contenders()) {
        // Replacing the whole packet also drops the last hand's side bets. A seat draws its cards
        // in a row: with two contenders in Hold'em, the first four of NextCards are hole cards and
        // the fifth opens the board.
        ParticipantGameStartPacket& start = _players[seat].Start = {.Cards{Draw(), Draw(), NotDealt, NotDealt}};
        if (IsOmaha())
            std::ranges::generate(std::span(start.Cards).last(2), [this] { return Draw(); });
        else
            BuySideBets(seat);
        Tell(seat, Op::GameStartParticipant, start);
    }
    // The jackpot grows by one ticket price per hand, however many tickets were bought.
    Broadcast(Op::UpdateJackpotAmount, _jackpot += Property(Key::JackpotPrice));
    PostBet(_start.SmallBlindSeat, Blind() / 2);
    PostBet(_start.BigBlindSeat, Blind());
}

// The hints wait until the last card of the street is down, so after the first three cards a seat
// gets one hint and not three.
void PokerTable::DealBoard(int count) {
    for (int dealt = 0; dealt < count; ++dealt)
        Broadcast(Op::DealCommunityCard, _board.emplace_back(Draw()).Id);
    for (const int seat : Contenders())
        SendHint(seat);
}

// Hole cards are revealed, and the jackpot paid, only if at least two contenders remain. The board
// is complete in that case, because PlayRound stops dealing early only for a lone contender.
Routine PokerTable::Showdown() {
    const bool isContested = Contenders().size() > 1;
    if (isContested) {
        for (const int seat : Contenders()) {
            Broadcast(Op::HandCard, HandCardPacket{static_cast<std::uint8_t>(seat), _players[seat].Start.Cards});
            PayJackpot(seat);
        }
    }
    Broadcast(Op::GameEndedBeforeContest);
    const std::vector<Pot> pots = Pots();
    for (int potId = 0; const Pot& pot : pots)
        Award(potId++, pot, isContested);
    co_await Wait(PotFlight);
    AnnounceChips();
    // The flight time already waited is taken off: two pots last 10 s in all, 1.5 s before the
    // chips are announced and 8.5 s after.
    co_await Wait(TimePerPot * pots.size() - PotFlight);
}

// Shares one pot among the best hands of the seats that contest it, then announces either a split
// or a single winner.
void PokerTable::Award(int potId, const Pot& pot, bool isContested) {
    SplitPotToPlayerPacket split{.PotId = static_cast<std::uint8_t>(potId)};
    std::vector<Hand> hands;
    for (const int seat : pot.Contesters) {
        split.IsContester.at(static_cast<std::size_t>(seat)) = true;
        // A pot can be won before there is a board to evaluate. The placeholder keeps the hands in
        // step with pot.Contesters, whose places are used below.
        hands.push_back(HandOf(seat).value_or(Hand(HandRank::HighCard, {})));
    }
    std::vector<int> winners;
    // Contest returns places in the list, not seats: with contesters 2, 5 and 7, place 1 is seat
    // 5.
    for (const std::size_t place : HandContest::Contest(hands)) {
        const auto seat = static_cast<std::size_t>(winners.emplace_back(pot.Contesters[place]));
        split.IsWinner.at(seat) = true;
        split.HighlightCards.at(seat) = IdsOf(hands[place]);
    }
    Pay(pot, winners);

    if (winners.size() > 1) {
        Broadcast(Op::SplitPotToPlayers, split);
    } else if (!winners.empty()) {
        const auto seat = static_cast<std::uint8_t>(winners.front());
        Broadcast(Op::PlayerWinPot,
                  PlayerWinPotPacket{split.PotId, seat, split.IsContester, isContested, split.HighlightCards.at(seat)});
    }
}

// Sends nothing while the seat's cards do not yet make a hand. The text comes from the English
// table.
void PokerTable::SendHint(int seat) {
    if (const std::optional<Hand> hand = HandOf(seat)) {
        const QString key = Poker::Shared::Extensions::GetDisplayName(hand->HandRank);
        Tell(seat, Op::YourHandCardHint, Localization::Instance().Table().LookUp(Language::EN, key));
    }
}

// Turns the seat's standing wishes into purchases for this hand. With a blind and a ticket of 1000
// each, a seat needs 2000 chips to buy the ticket.
void PokerTable::BuySideBets(int seat) {
    // A seat always keeps enough to post a blind.
    const auto pay = [this, seat](int price) {
        const bool canPay = SeatAt(seat).Chips - price >= Blind();
        if (canPay)
            SetChips(seat, SeatAt(seat).Chips - price);
        return canPay;
    };
    Player& player = _players[seat];
    // One above JackpotUnaffordable means bought, which is the comparison PayJackpot makes.
    if (player.WantsJackpot)
        player.Start.BoughtJackpot = player.Start.JackpotUnaffordable + (pay(Property(Key::JackpotPrice)) ? 1 : 0);
    // The ticket was paid first, so the bonus may fail for lack of chips. The -1 marks that, and
    // gives no positive prize in PayBonus.
    if (player.WantedBonus > 0)
        player.Start.BoughtBonusAmount = pay(player.WantedBonus) ? player.WantedBonus : -1;
}

// The bet left the stack when it was bought, so the prize is the full return: 1000 at odds of 20
// brings 20,000, a gain of 19,000.
void PokerTable::PayBonus(int seat) {
    const ParticipantGameStartPacket& start = _players[seat].Start;
    const BonusHand hand = SideBets::BonusHandOf(Card(start.Cards[0]), Card(start.Cards[1]));
    if (const std::int64_t prize = start.BoughtBonusAmount * SideBets::BonusOdds(hand); prize > 0) {
        Tell(seat, Op::WinBonus, WinBonusPacket{hand, prize});
        SetChips(seat, SeatAt(seat).Chips + prize);
    }
}

/// Opponents play for the jackpot free of charge, so that its announcement is seen now and then.
void PokerTable::PayJackpot(int seat) {
    const ParticipantGameStartPacket& start = _players[seat].Start;
    if (IsOmaha() || (SeatAt(seat).Player && start.BoughtJackpot <= start.JackpotUnaffordable))
        return;
    // JackpotHandOf counts cards from the front, so the hole cards must come first and the board
    // must keep its order.
    std::vector<Card> cards{Card(start.Cards[0]), Card(start.Cards[1])};
    cards.insert(cards.end(), _board.begin(), _board.end());
    const JackpotHand hand = SideBets::JackpotHandOf(cards);
    // Dividing first keeps the product within an int and drops the part below a hundred. From
    // 2,500,000 a share of 10 pays 250,000, and the next winner is paid from what is left.
    const int prize = _jackpot / 100 * SideBets::JackpotShare(hand);
    if (prize == 0)
        return;
    // The chips are changed without SetChips here; Showdown calls AnnounceChips later, once the
    // pots have flown.
    SeatAt(seat).Chips += prize;
    Tell(seat, Op::WinJackpot, WinJackpotPacket{hand, prize});
    Broadcast(Op::UpdateJackpotAmount, _jackpot -= prize);
    Broadcast(Op::NotifyAllJackpotWinEvent,
              PokerAllJackpotWinEventPacket{SeatAt(seat).Name, prize, Poker::Shared::Extensions::GetDisplayName(hand),
                                            Info().Name});
}

// Brings one guest up to date: the jackpot, the standing side bets if the guest has a seat, and
// the hand if one is running.
void PokerTable::DescribeRound(Guest& guest) {
    guest.Send(Op::UpdateJackpotAmount, _jackpot);
    const std::optional<int> seat = SeatOf(guest);
    if (seat && _players[*seat].WantsJackpot)
        guest.Send(SyncOpCode::BoughtJackpot);
    if (seat && _players[*seat].WantedBonus > 0)
        guest.Send(SyncOpCode::BoughtBonus, _players[*seat].WantedBonus);
    if (IsHandRunning())
        DescribeHand(guest, seat);
}

void PokerTable::DescribeHand(Guest& guest, std::optional<int> seat) {
    SyncGameSessionPacket session{_start};
    std::ranges::transform(_board, session.CommunityCards.begin(),
                           [](Card card) { return static_cast<std::uint8_t>(card.Id); });
    std::ranges::transform(Pots(), session.PotAmounts.begin(), &Pot::Amount);
    for (int other = 0; other < SeatCount(); ++other)
        session.BetAmounts.at(static_cast<std::size_t>(other)) = StakeAt(other).Bet;
    guest.Send(SyncOpCode::DealerSeat, DealerSeat());
    guest.Send(SyncOpCode::GameSession, session);
    // Hole cards go only to the guest who holds them, and only while that seat is still in the
    // hand.
    if (seat && StakeAt(*seat).Contends()) {
        guest.Send(SyncOpCode::GameSessionParticipant,
                   SyncGameSessionParticipantPacket{_players[*seat].Start, StakeAt(*seat).Bet});
    }
    for (int other = 0; other < SeatCount(); ++other) {
        if (StakeAt(other).HasFolded || StakeAt(other).IsAllIn)
            guest.Send(StakeAt(other).HasFolded ? SyncOpCode::PlayerFolded : SyncOpCode::PlayerAllIn, other);
    }
    if (const std::optional<Turn>& turn = RunningTurn()) {
        const Seconds left = turn->EndsAt - GetClock().Now();
        guest.Send(SyncOpCode::CurrentActionPlayer,
                   SyncGameCurrentActionTurnPlayerPacket{static_cast<std::uint8_t>(turn->Seat),
                                                         static_cast<float>(left.count()),
                                                         static_cast<float>(TurnTime.count())});
        // Comparing with an empty optional gives false, so a guest without a seat never reaches
        // the dereference.
        if (turn->Seat == seat)
            guest.Send(SyncOpCode::YourActionTurn, TurnOf(*seat));
    }
}

// Side bet messages only record a wish. Deal reads it, so a change made during a hand counts from
// the next one, and it holds for later hands until it is cancelled or the seat is vacated.
void PokerTable::OnGameMessage(int seat, const IncommingMessage& message) {
    Player& player = _players[seat];
    switch (message.Op<ClientToServer>()) {
    case ClientToServer::BuyJackpot: player.WantsJackpot = true; break;
    case ClientToServer::CancelBuyJackpot: player.WantsJackpot = false; break;
    case ClientToServer::CancelBuyBonus: player.WantedBonus = 0; break;
    // The amount is forced into the room's range: with prices from 1000 to 5000, a request for
    // 7000 becomes 5000.
    case ClientToServer::BuyBonus:
        player.WantedBonus =
            std::clamp(message.AsInt(), Property(Key::MinimumBonusPrice), Property(Key::MaximumBonusPrice));
        Tell(seat, Op::NotifyYouBuyingBonus);
        break;
    case ClientToServer::SendEmoji:
        Broadcast(RoomServerToClient::PlayerEmoji,
                  Room::EmojiPacket{static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(message.AsInt())});
        break;
    default: BettingTable::OnGameMessage(seat, message);
    }
}

// Erasing the entry keeps the next occupant from inheriting side bet wishes. HandOf throws for a
// seat without an entry.
void PokerTable::OnVacate(int seat) {
    BettingTable::OnVacate(seat);
    _players.erase(seat);
}

void PokerTable::OfferTurn(int seat, const Room::YourActionTurnPacket& turn) {
    Tell(seat, Op::YourActionTurn, turn);
}

// Adds to the room's packet which seats are still in the hand.
void PokerTable::AnnounceCollection(const Room::AddBetsToPotPacket& collection) {
    AddBetsToPotPacket packet{collection};
    for (const int seat : Contenders())
        packet.Seats.at(static_cast<std::size_t>(seat)) = true;
    Broadcast(Op::AddBetsToPot, packet);
}

// Empty while there are too few cards for a hand. The seat must have been dealt in, since at()
// throws for an unknown one.
std::optional<Hand> PokerTable::HandOf(int seat) const {
    const HoleCards& ids = _players.at(seat).Start.Cards;
    if (IsOmaha())
        return HandEvaluator::EvaluateForOmaha(_board, {Card(ids[0]), Card(ids[1]), Card(ids[2]), Card(ids[3])});
    return HandEvaluator::Evaluate(_board, Card(ids[0]), Card(ids[1]));
}

// Takes from the front, where the cards set in advance lie. The deck must not be empty: nine Omaha
// seats and a full board use 9 * 4 + 5 = 41 cards.
std::uint8_t PokerTable::Draw() {
    const int card = _deck.front();
    _deck.pop_front();
    return static_cast<std::uint8_t>(card);
}

} // namespace Nimbra::StandIn
