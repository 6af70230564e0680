/*
 * Plays one hand of SuperTen per call of PlayRound, a coroutine that deals, waits for the client's
 * animations, runs the betting streets and pays the pots. The base class holds stakes, pots and
 * turns; this class adds the cards and puts both into packets. The deck, the cards by seat, the
 * start packet and the third-card flag are shared state: Deal and DealThirdCard fill them,
 * Showdown reads them, and DescribeRound rebuilds the picture from them for a guest who needs the
 * hand so far.
 */
#include "standin/superten/SuperTenTable.h"

#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomCatalogue.h"
#include "framework/packets/RoomPackets.h"
#include "games/superten/protocol/OpCodes.h"

#include <numeric>

namespace Nimbra::StandIn {
namespace {

using namespace SuperTen::Shared;
using namespace Sakong::Shared;
using Op = ServerToClient;
namespace Key = SuperTenGame::RoomPropertiesKey;

constexpr BettingTable::Ops BettingOps{Op::OtherPlayerActionTurn, Op::ActionTurnFinish,  Op::Folded,   Op::AllIn,
                                       Op::PlayerAddBet,          Op::ReturnBetToPlayer, Op::PlaySound};
constexpr int StartSeconds = 3;
/// The client's animations set this pace.
constexpr Seconds DealTime = 1.6s;
constexpr Seconds ThirdCardTime = 1.6s;
constexpr Seconds TimePerPot = 5.75s;
constexpr Seconds TimePerFurtherPot = 0.25s;

std::uint8_t ByteOf(int number) {
    return static_cast<std::uint8_t>(number);
}

} // namespace

SuperTenTable::SuperTenTable(const TableSetup& setup)
    : BettingTable(setup, Room::RoomRequests::Of<ClientToServer>(), BettingOps,
                   RoomProperty(setup.Room.Properties, Key::Blind)) {}

Routine SuperTenTable::PlayRound() {
    co_await CountDownToStart(StartSeconds);
    Deal();
    co_await Wait(DealTime);
    // The seat after the dealer has posted the blind in Deal, so this street opens one contender
    // further on. The second street has no blind and opens right after the dealer.
    co_await PlayStreet(NextContender(NextContender(DealerSeat())));
    // When folding has left one contender, the third card and its street are skipped, but Showdown
    // still runs because it pays the pots.
    if (Contenders().size() > 1) {
        DealThirdCard();
        co_await Wait(ThirdCardTime);
        co_await PlayStreet(NextContender(DealerSeat()));
    }
    co_await Showdown();
    EndHand();
    _cards.clear();
    _thirdCardIsDealt = false;
    Broadcast(Op::GameEndCleanUp);
}

void SuperTenTable::Deal() {
    std::vector<int> ids(Card::DeckSize);
    std::iota(ids.begin(), ids.end(), 0);
    // Cards fixed by NextCards are taken out before the shuffle, so none turns up twice. With
    // NextCards {5, 9}, the deck starts 5, 9 and the other ids follow at random.
    std::erase_if(ids, [this](int id) { return std::ranges::count(NextCards, id) > 0; });
    Shuffle(ids);
    _deck.assign(NextCards.begin(), NextCards.end());
    _deck.insert(_deck.end(), ids.begin(), ids.end());
    NextCards.clear();

    StartHand();
    // A fresh packet clears the participants of the previous hand; the game id alone carries on,
    // so the first hand is 73'100'001.
    _start = {.gameId = _start.gameId + 1, .dealerSeat = ByteOf(DealerSeat())};
    for (const int seat : Contenders())
        _start.IsParticipant.at(static_cast<std::size_t>(seat)) = true;
    Broadcast(Op::GameStartAll, _start);
    for (const int seat : Contenders()) {
        // Braces evaluate from left to right, so the first card drawn is also the first card in
        // the hand.
        std::vector<Card>& cards = _cards[seat] = {Draw(), Draw()};
        Tell(seat, Op::GameStartParticipant, ParticipantGameStartPacket{{ByteOf(cards[0].Id), ByteOf(cards[1].Id)}});
    }
    PostBet(NextContender(DealerSeat()), Blind());
}

void SuperTenTable::DealThirdCard() {
    _thirdCardIsDealt = true;
    Broadcast(Op::DealThirdCardAll);
    for (const int seat : Contenders()) {
        const Card card = _cards[seat].emplace_back(Draw());
        Tell(seat, Op::DealThirdCardParticipant, card.Id);
    }
}

Routine SuperTenTable::Showdown() {
    const std::vector<int> contenders = Contenders();
    const bool isContested = contenders.size() > 1;
    // After everybody else has folded, the winner's cards stay hidden, and the pot packets carry
    // false for a contested win.
    if (isContested) {
        for (const int seat : contenders)
            Broadcast(Op::PlayerHandCardId, HandCardOf(seat));
    }
    Broadcast(Op::BeforeContest);
    const std::vector<Pot> pots = Pots();
    for (int potId = 0; const Pot& pot : pots) {
        std::vector<Hand> hands;
        for (const int seat : pot.Contesters)
            hands.push_back(HandOf(seat));
        // A pot without contesters is skipped before potId advances, so the pots announced are
        // numbered without gaps.
        if (hands.empty())
            continue;
        const Hand& best = HandContest::GetBestHandSuper10(hands);
        // `hands` runs parallel to the pot's contesters, so the place of the best hand gives the
        // winning seat. The subtraction needs GetBestHandSuper10 to return a reference into
        // `hands`; a copy would have an unrelated address.
        const int winner = pot.Contesters.at(static_cast<std::size_t>(&best - hands.data()));
        Pay(pot, {winner});
        Broadcast(Op::PlayerWinPot, PlayerWinPotPacket{ByteOf(potId++), ByteOf(winner), isContested, best.handRank});
    }
    AnnounceChips();
    // The further time counts from the second pot: one pot waits 5.75 s, three wait 6.25 s. The
    // max keeps the wait at 5.75 s when there are no pots.
    co_await Wait(TimePerPot + TimePerFurtherPot * std::max<std::size_t>(pots.size(), 1) - TimePerFurtherPot);
}

Hand SuperTenTable::HandOf(int seat) const {
    const std::vector<Card>& cards = _cards.at(seat);
    // Betting that ends in the first street leaves two cards. They are ranked as a pair of cards,
    // and the second one is repeated to fill the third place.
    if (cards.size() < 3)
        return {HandEvaluator::EvaluateTwoCard(cards[0], cards[1]), cards[0], cards[1], cards[1]};
    return HandEvaluator::Evaluate(cards[0], cards[1], cards[2]);
}

HandCardPacket SuperTenTable::HandCardOf(int seat) const {
    const std::vector<Card>& cards = _cards.at(seat);
    const auto idAt = [&cards](std::size_t index) {
        return index < cards.size() ? ByteOf(cards[index].Id) : ByteOf(255);
    };
    return {ByteOf(seat),
            {idAt(0), idAt(1), idAt(2)},
            ByteOf(Sakong::Shared::Extensions::GetValuePoint(HandOf(seat).handRank))};
}

SuperTenTable::Card SuperTenTable::Draw() {
    const Card card{_deck.front()};
    _deck.pop_front();
    return card;
}

void SuperTenTable::DescribeRound(Guest& guest) {
    if (!IsHandRunning())
        return;
    const std::optional<int> seat = SeatOf(guest);
    SyncGameSessionPacket session{_start};
    session.thirdCardIsDealt = _thirdCardIsDealt;
    for (std::size_t potId = 0; const Pot& pot : Pots())
        session.PotAmounts.at(potId++) = pot.Amount;
    for (int other = 0; other < SeatCount(); ++other)
        session.BetAmounts.at(static_cast<std::size_t>(other)) = StakeAt(other).Bet;
    guest.Send(SyncOpCode::DealerSeat, DealerSeat());
    guest.Send(SyncOpCode::GameSession, session);
    // Hole cards go to a guest whose own seat still contends. The lookup in _cards comes first
    // because at() throws for a seat without cards.
    if (seat && StakeAt(*seat).Contends() && _cards.contains(*seat)) {
        const std::vector<Card>& cards = _cards.at(*seat);
        guest.Send(SyncOpCode::GameSessionParticipant,
                   ParticipantGameStartPacket{{ByteOf(cards[0].Id), ByteOf(cards[1].Id)}});
        if (cards.size() > 2)
            guest.Send(SyncOpCode::DealThirdCardParticipant, cards[2].Id);
    }
    for (int other = 0; other < SeatCount(); ++other) {
        if (StakeAt(other).HasFolded || StakeAt(other).IsAllIn)
            guest.Send(StakeAt(other).HasFolded ? SyncOpCode::PlayerFolded : SyncOpCode::PlayerAllIn, other);
    }
    if (const std::optional<Turn>& turn = RunningTurn()) {
        // The cast drops the fraction, so 7.9 s left is sent as 7.
        const auto left = static_cast<std::int32_t>((turn->EndsAt - GetClock().Now()).count());
        if (seat)
            guest.Send(RoomServerToClient::UpdateSittingChips,
                       Room::UpdateSittingChipsPacket{*seat, SeatAt(*seat).Chips});
        // An empty `seat` compares unequal to a seat number, so a guest without a seat skips this
        // branch and *seat is not read.
        if (turn->Seat == seat) {
            const Room::YourActionTurnPacket offer = TurnOf(*seat);
            guest.Send(SyncOpCode::YourActionTurn,
                       YourActionTurnPacket{offer.AlreadyBettingAmount, offer.ContinueRequiredAmount});
        }
        guest.Send(SyncOpCode::OtherPlayerActionTurn,
                   ActionTurnPacket{turn->Seat, left, static_cast<std::int32_t>(TurnTime.count())});
    }
}

void SuperTenTable::OfferTurn(int seat, const Room::YourActionTurnPacket& turn) {
    Tell(seat, Op::YourActionTurn, YourActionTurnPacket{turn.AlreadyBettingAmount, turn.ContinueRequiredAmount});
}

void SuperTenTable::AnnounceCollection(const Room::AddBetsToPotPacket& collection) {
    Broadcast(Op::AddBetsToPot, collection);
}

void SuperTenTable::AnnounceTurn(int seat, Seconds length) {
    const auto seconds = static_cast<std::int32_t>(length.count());
    // A turn that is just starting has all its time left, hence the same number twice;
    // DescribeRound sends a smaller first one for a turn under way.
    Broadcast(Op::OtherPlayerActionTurn, ActionTurnPacket{seat, seconds, seconds});
}

void SuperTenTable::OnVacate(int seat) {
    BettingTable::OnVacate(seat);
    _cards.erase(seat);
}

} // namespace Nimbra::StandIn
