/*
 * Plays Big Two by turns until a hand is empty. PlayRound deals and then awaits PlayTurn for one
 * seat after another, while the cards that clients submit arrive through OnGameMessage. Both
 * routes end in Play or Pass, and those call EndTurn, which empties _inTurn and so lets the
 * waiting coroutine go on. The cards on the table and the last seat to play decide what may follow
 * and when a new lead begins. The jackpot runs beside this: its money outlasts the round, its
 * buyers do not.
 */
#include "standin/tablecontroller/BigTwoTable.h"

#include "games/bigtwo/protocol/BigTwoSequencedPacket.h"
#include "games/bigtwo/protocol/OpCodes.h"
#include "games/bigtwo/rules/RoomLimits.h"
#include "standin/tablecontroller/Combinations.h"
#include "standin/tablecontroller/Presets.h"

namespace Nimbra::StandIn {
namespace {

namespace Packets = BigTwoSequencedPacket;
using BigTwo::Cards;
using BigTwo::HandValue;
using FromClient = BigTwo::ClientToServerOpCode;
using ToClient = BigTwo::ServerToClientOpCode;

constexpr std::uint8_t PreStartSeconds = 5;
constexpr Seconds ThinkingTime = 1.2s;
constexpr std::size_t CardsForDoublePenalty = 10;
// Multiplied by the stake: a table with a stake of 10 opens with a jackpot of 50,000.
constexpr std::int32_t StakesInFirstJackpot = 5000;

} // namespace

Cards ChoosePlay(const Cards& hand, const Cards& tableCards) {
    const HandValue table(tableCards);
    const Cards sorted = TableController::Sorted(hand);
    // Larger plays are tried first, so a lead sheds as many cards as it can. An answer must match
    // the number of cards on the table, and the other sizes are skipped.
    for (const std::size_t size : {5, 3, 2, 1}) {
        if (!tableCards.empty() && size != tableCards.size())
            continue;
        for (const Cards& play : Combinations(sorted, size)) {
            // A lead gets rid of the lowest card.
            if ((!tableCards.empty() || play.front() == sorted.front()) && BigTwo::IsValidPlay(hand, play, table))
                return play;
        }
    }
    // Nothing fits, which PlayTurn takes as a pass.
    return {};
}

BigTwoTable::BigTwoTable(const TableSetup& setup)
    : FamilyTable(setup, TableController::FamilyOpCodesOf<ToClient, FromClient>(),
                  {.SeatMinimum = setup.Room.MinimumBuyIn}),
      _jackpot(Property(BigTwoGame::RoomPropertiesKey::Stake) * StakesInFirstJackpot) {}

void BigTwoTable::DescribeSeat(Guest& guest, int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    // Deal gives a hand to each seat that it deals in; for other seats at() would throw, so they
    // report 0.
    const auto remaining = static_cast<std::int32_t>(seat.IsPlaying ? _hands.at(seatNumber).size() : 0);
    Send(guest, ToClient::PLAYER_DETAILS,
         Packets::PlayerDetails{seatNumber, seat.ConnectionId, 0, seat.Money, remaining, seat.Name});
}

void BigTwoTable::DescribeRound(Guest& guest) {
    Send(guest, ToClient::BOARDCAST_PROGRESSIVE_JACKPOT, _jackpot);
    if (_isOnGame && !_tableCards.empty())
        Send(guest, ToClient::TABLE_CARD, Packets::TableCardPacket{StringOfCards(_tableCards), _lastToPlay});
}

Routine BigTwoTable::PlayRound() {
    SetBetting(true);
    Broadcast(ToClient::TIMER, DoubleBytePacket{PreStartSeconds, PreStartSeconds});
    co_await Wait(Seconds(PreStartSeconds));
    SetBetting(false);

    int seatNumber = Deal();
    co_await Wait(1s);
    while (true) {
        // The turn has come back to the last seat that played, so the others have all passed and
        // it leads afresh. Deal names the opening seat as the last to play, which makes the first
        // turn a lead too.
        if (seatNumber == _lastToPlay)
            ClearTable();
        co_await PlayTurn(seatNumber);
        // The check comes before the seat moves on, so that seatNumber still names the winner for
        // Settle.
        if (_hands.at(seatNumber).empty())
            break;
        seatNumber = NextAfter(seatNumber);
    }
    co_await Wait(1.5s);
    Settle(seatNumber);
    co_await Wait(4s);
}

int BigTwoTable::Deal() {
    const Cards deck = NewDeck(BigTwo::ThreeOfDiamonds.rankInNumber);
    _hands.clear();
    _tableCards.clear();
    Broadcast(ToClient::START_GAME);
    for (const int seatNumber : DealIn()) {
        // The number of hands dealt so far gives the offset: the first seat takes the first
        // CardsDealt cards, the second the next ones. It must be read before this seat's entry is
        // added.
        const auto dealt = std::span(deck).subspan(_hands.size() * BigTwo::CardsDealt, BigTwo::CardsDealt);
        _hands[seatNumber] = {dealt.begin(), dealt.end()};
        SendTo(seatNumber, ToClient::DISTRIBUTE_CARDS, StringOfCards(dealt));
        SendTo(seatNumber, ToClient::UPDATE_PLAYER_CARDS, StringOfCards(dealt));
        Broadcast(ToClient::ASSIGN_REMAINING_CARD, Packets::DoubleInt32Packet{seatNumber, BigTwo::CardsDealt});
        // Until the first key or touch says otherwise.
        Seats[seatNumber].HasIdled = true;
    }
    // min_element on an empty map returns its end, which must not be dereferenced below.
    Require(!_hands.empty(), "Nobody is ready to play.");
    const auto lowestCard = [](const auto& hand) { return std::ranges::min(hand.second); };
    // Whoever holds the lowest card of all the hands opens the round.
    _lastToPlay = std::ranges::min_element(_hands, {}, lowestCard)->first;
    return _lastToPlay;
}

Routine BigTwoTable::PlayTurn(int seatNumber) {
    _inTurn = seatNumber;
    Broadcast(ToClient::ASSIGN_PASS, Packets::Int32BooleanPacket{seatNumber, false});
    Broadcast(ToClient::ASSIGN_SEAT_TIMER, Packets::DoubleInt32Packet{seatNumber, BigTwo::TurnSeconds});
    SendTo(seatNumber, ToClient::ASSIGN_PLAYER_TURN, Packets::BooleanPacket{true});

    const Seconds start = GetClock().Now();
    const auto isOpponent = [this, seatNumber] { return Seats[seatNumber].IsOpponent(); };
    // The wait ends when a message finishes the turn or when time runs out. The occupant is looked
    // up at each check, so a change during the turn also changes the limit.
    co_await WaitUntil([&] {
        return !_inTurn || GetClock().Now() >= start + (isOpponent() ? ThinkingTime : Seconds(BigTwo::TurnSeconds));
    });
    if (!_inTurn)
        co_return;
    // An opponent chooses a play at this point. A player who ran out of time passes, except on an
    // empty table, where someone has to lead and a play is chosen for them.
    const Cards play = isOpponent() || _tableCards.empty() ? ChoosePlay(_hands.at(seatNumber), _tableCards) : Cards();
    if (play.empty())
        Pass(seatNumber);
    else
        Play(seatNumber, play);
}

int BigTwoTable::NextAfter(int seatNumber) const {
    // Wraps round the seats that were dealt in: with hands at 0, 2 and 3, seat 2 follows 0 and
    // seat 0 follows 3.
    const auto next = _hands.upper_bound(seatNumber);
    return (next == _hands.end() ? _hands.begin() : next)->first;
}

void BigTwoTable::ClearTable() {
    _tableCards.clear();
    Broadcast(ToClient::TABLE_CARD, Packets::TableCardPacket{{}, Packets::TableCardPacket::Nobody});
    for (const int seatNumber : _hands | std::views::keys)
        Broadcast(ToClient::ASSIGN_PASS, Packets::Int32BooleanPacket{seatNumber, false});
}

void BigTwoTable::OnGameMessage(int seatNumber, const IncommingMessage& message) {
    switch (message.Op<FromClient>()) {
    case FromClient::REQUEST_NOT_AWAY: Seats[seatNumber].HasIdled = false; break;
    case FromClient::REQUEST_BUY_JACKPOT: BuyJackpot(seatNumber); break;
    case FromClient::REQUEST_PASS:
        // Between turns _inTurn is empty and equals no seat, so late messages do nothing. A lead
        // cannot be passed.
        if (_inTurn == seatNumber && !_tableCards.empty())
            Pass(seatNumber);
        break;
    case FromClient::SUBMIT_CARDS:
        if (_inTurn == seatNumber)
            Play(seatNumber, ReadCards(message.Read<Packets::DoubleStringPacket>().value2, BigTwo::AnyCards));
        break;
    default: break;
    }
}

void BigTwoTable::Play(int seatNumber, const Cards& cards) {
    Cards& hand = _hands.at(seatNumber);
    // Both checks come before any change, so a refused play leaves hand and turn as they were.
    // std::includes needs sorted ranges and counts repeats, so a card submitted twice fails when
    // the hand holds it once.
    Require(std::ranges::includes(TableController::Sorted(hand), TableController::Sorted(cards)) &&
                BigTwo::IsValidPlay(hand, cards, HandValue(_tableCards)),
            "The play is against the rules.");
    for (const BigTwo::Card card : cards)
        std::erase(hand, card);
    _tableCards = cards;
    _lastToPlay = seatNumber;
    Broadcast(ToClient::TABLE_CARD, Packets::TableCardPacket{StringOfCards(cards), seatNumber});
    SendTo(seatNumber, ToClient::UPDATE_PLAYER_CARDS, StringOfCards(hand));
    Broadcast(ToClient::ASSIGN_REMAINING_CARD,
              Packets::DoubleInt32Packet{seatNumber, static_cast<std::int32_t>(hand.size())});
    if (const auto jackpotHand = BigTwo::JackpotHandOf(HandValue(cards)))
        PayJackpot(seatNumber, *jackpotHand);
    EndTurn(seatNumber);
}

void BigTwoTable::Pass(int seatNumber) {
    Broadcast(ToClient::ASSIGN_PASS, Packets::Int32BooleanPacket{seatNumber, true});
    EndTurn(seatNumber);
}

void BigTwoTable::EndTurn(int seatNumber) {
    // PlayTurn waits for this. When its time ran out, it has already stopped waiting and the reset
    // just closes the turn.
    _inTurn.reset();
    SendTo(seatNumber, ToClient::ASSIGN_PLAYER_TURN, Packets::BooleanPacket{false});
    Broadcast(ToClient::ASSIGN_SEAT_TIMER, Packets::DoubleInt32Packet{seatNumber, 0});
}

void BigTwoTable::Settle(int winner) {
    for (const auto& [seatNumber, hand] : _hands)
        Broadcast(ToClient::ASSIGN_CARD_DETAILS, Packets::Int32DoubleStringPacket{seatNumber, StringOfCards(hand)});
    Broadcast(ToClient::OPEN_CARD);

    Packets::ScoringResultPacket win{.seatNumber = winner, .isWon = true};
    for (const auto& [seatNumber, hand] : _hands) {
        if (seatNumber == winner)
            continue;
        // One point per card left, doubled from ten cards on: nine cards cost 9 points, ten cost
        // 20. At a stake of 5 that is 45 and 100.
        const auto points = static_cast<std::int32_t>(hand.size() * (hand.size() >= CardsForDoublePenalty ? 2 : 1));
        const Decimal paid = Pay(seatNumber, winner, points * Property(BigTwoGame::RoomPropertiesKey::Stake));
        win.score += points;
        win.betAmount += paid;
        Broadcast(ToClient::SCORING_RESULT, Packets::ScoringResultPacket{seatNumber, paid, -points, false});
    }
    // The winner's packet goes last because the loop adds up its points and the amounts that Pay
    // reports.
    Broadcast(ToClient::SCORING_RESULT, win);
    AnnounceMoney();
    // Buying in lasts for one round, but the money stays in _jackpot.
    _jackpotBuyers.clear();
}

/// From the wallet, and for one round. Asking again costs nothing.
void BigTwoTable::BuyJackpot(int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    const std::int32_t price = BigTwo::JackpotPriceOf(Property(BigTwoGame::RoomPropertiesKey::Stake));
    // The name is checked first, so Withdraw is not reached for someone who has already bought.
    // Buyers are kept by name and not by seat, so the next occupant of a seat does not take over
    // the purchase.
    if (!_jackpotBuyers.contains(seat.Name) && seat.Occupant->Withdraw(price)) {
        _jackpotBuyers.insert(seat.Name);
        _jackpot += price;
        Broadcast(ToClient::BOARDCAST_PROGRESSIVE_JACKPOT, _jackpot);
    }
    // The answer goes out in each case: true after a repeated request, false when the withdrawal
    // failed.
    Broadcast(ToClient::ASSIGN_BUY_JACKPOT_STATUS,
              Packets::Int32BooleanPacket{seatNumber, _jackpotBuyers.contains(seat.Name)});
}

/// A half of it for the best hand, a quarter for the next, an eighth for the last.
void BigTwoTable::PayJackpot(int seatNumber, BigTwo::JackpotHand hand) {
    const Seat& seat = Seats[seatNumber];
    if (!seat.Occupant || !_jackpotBuyers.contains(seat.Name))
        return;
    // The enum's value is the number of halvings. From 50,000 the three hands win 25,000, 12,500
    // or 6,250. The shift rounds down, and what is not paid stays for later winners.
    const std::int32_t prize = _jackpot >> static_cast<int>(hand);
    seat.Occupant->Wallet += prize;
    _jackpot -= prize;
    Broadcast(ToClient::BOARDCAST_PROGRESSIVE_JACKPOT, _jackpot);
}

void AddBigTwoGame(GameRegistry& games) {
    games[GameType::BigTwo] = {StakeRooms, MakeTable<BigTwoTable>};
}

} // namespace Nimbra::StandIn
