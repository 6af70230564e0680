/*
 * Runs a table of six seats on which players and simulated opponents play round after round, and
 * lists the rooms where such tables stand. The first guest to join starts an endless coroutine
 * that counts down, plays a round and tops up the seats. Guest messages arrive between its waits
 * and merely leave an answer behind, which the waiting turn picks up and carries out. Bets gather
 * on the seats during a betting round and move to the pot when it ends, so the pot lags behind the
 * bets until then. The showdown empties the pot again.
 */
#include "standin/domino/QiuQiuTable.h"

#include "framework/packets/RoomCatalogue.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/Extensions.h"
#include "games/dominotable/rules/Tiles.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = DominoGame::Player::RoomPropertiesKey;
using DominoTable::TileOf;

constexpr Seconds BetweenRounds = 3s;
// Sent to the clients and also waited out by the round loop, so the display and the real start
// agree.
constexpr int CountdownSeconds = 3;
// The time that the clients are told; a silent player gets two seconds more before the table
// answers for him.
constexpr int TurnSeconds = 12;
constexpr Seconds OpponentThinks = 0.8s;
constexpr Seconds AfterShowdown = 2.5s;
constexpr Seconds PotRedraw = 0.4s;
// Goes into the room list as the number of sitting players, so it must match the number of seats
// that FillWithOpponents fills.
constexpr int Opponents = 3;

int Pips(int tile) {
    // The call to value() throws for a number that is no tile, so callers must pass numbers from
    // the deck. A tile with faces 2 and 5 gives 7.
    const auto face = TileOf(tile).value();
    return face.Low + face.High;
}

/// The pair totals of the best split, higher first, and the tiles in that order.
struct Split {
    // Totals run from 0 to 9, so the first real split beats these starting values.
    int High = -1;
    int Low = -1;
    std::array<int, 4> Order{};
    // The order of the tiles is left out: two hands with the same totals rank equal whatever tiles
    // they hold, which is what makes a shared pot possible.
    auto operator<=>(const Split& other) const { return std::tie(High, Low) <=> std::tie(other.High, other.Low); }
};

// Needs four tiles, since the pairings index positions 0 to 3. Pips of 5, 7, 9 and 4 give totals 2
// and 3, then 4 and 1, then 9 and 6; the last split wins, with the tiles in the order 5, 4, 7, 9.
Split BestSplit(const std::vector<int>& tiles) {
    Split best;
    // Four tiles split into two pairs in just three ways: the first tile takes each of the others
    // as its partner, and the remaining two form the second pair.
    constexpr std::array<std::array<int, 4>, 3> Pairings{{{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};
    for (const auto& pairing : Pairings) {
        const auto at = [&](int index) {
            return tiles[static_cast<std::size_t>(pairing[static_cast<std::size_t>(index)])];
        };
        int first = (Pips(at(0)) + Pips(at(1))) % 10;
        int second = (Pips(at(2)) + Pips(at(3))) % 10;
        std::array<int, 4> order{at(0), at(1), at(2), at(3)};
        // The higher pair must lead in both the totals and the tile order, because clients get the
        // two together and the comparison looks at the first total first.
        if (second > first) {
            std::swap(first, second);
            order = {at(2), at(3), at(0), at(1)};
        }
        const Split split{first, second, order};
        // A strict comparison, so of two equal splits the earlier pairing stays.
        if (split > best)
            best = split;
    }
    return best;
}

/// The usual special hands, by the prize that each wins, best first: 1 six gods (every tile has six pips), 2 four
/// balak (four doubles), 3 pure big (39 pips or more), 4 pure small (9 or fewer); 0 for an ordinary hand. A special
/// hand beats every ordinary one.
int SpecialHand(const std::vector<int>& tiles) {
    // A hand still short of its fourth tile counts as ordinary; three low tiles would otherwise
    // pass as pure small.
    if (tiles.size() != 4)
        return 0;
    const auto all = [&](auto test) { return std::ranges::all_of(tiles, test); };
    const int pips = std::accumulate(tiles.begin(), tiles.end(), 0, [](int sum, int tile) { return sum + Pips(tile); });
    if (all([](int tile) { return Pips(tile) == 6; }))
        return 1;
    if (all([](int tile) { return TileOf(tile)->Low == TileOf(tile)->High; }))
        return 2;
    if (pips >= 39)
        return 3;
    return pips <= 9 ? 4 : 0;
}

constexpr std::array<const char*, 4> SpecialLabels{"^domino_six_gods", "^domino_four_balak", "^domino_pure_big",
                                                   "^domino_pure_small"};
/// What the bonus pays for each special hand, in bonus prices.
constexpr std::array<int, 4> SpecialOdds{100, 50, 20, 10};

// The rank must be 1 to 3, as it picks the name from the array. All limits scale with the blind: a
// blind of 1000 gives a buy-in of 20000 to 200000 and a bonus price of 1000 to 5000.
RoomPreset PresetOf(int rank, int blind) {
    RoomPreset preset{.SettingName = std::array{"Regular", "Silver", "Gold"}[static_cast<std::size_t>(rank - 1)],
                      .Rank = rank,
                      .SeatCount = 6,
                      .OpponentCount = Opponents,
                      .MinimumBuyIn = 20 * blind,
                      .MaximumBuyIn = 200 * blind};
    // The limits travel as text, and the table later reads its own blind back from this map, so
    // the Blind entry must stay a plain number without separators.
    preset.Properties = {{Key::MinimunBuyIn, QString::number(preset.MinimumBuyIn)},
                         {Key::MaximunBuyIn, QString::number(preset.MaximumBuyIn)},
                         {Key::Blind, QString::number(blind)},
                         {Key::RoomRank, QString::number(rank)},
                         {Key::MinimumBonusPrice, QString::number(blind)},
                         {Key::MaximumBonusPrice, QString::number(5 * blind)}};
    using Extensions::ToStringWithCommas;
    preset.QuickSeatTexts = {ToStringWithCommas(preset.MinimumBuyIn), ToStringWithCommas(preset.MaximumBuyIn),
                             ToStringWithCommas(blind)};
    return preset;
}

} // namespace

void AddDominoGames(GameRegistry& games) {
    games[GameType::DominoPlayer] = {
        [](const QString& agent) {
            // The smallest blind for each currency; the three ranks multiply it by 1, 5 and 10, so
            // casual rooms play for 10, 50 and 100.
            const int lowest = agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
            return std::vector{PresetOf(1, lowest), PresetOf(2, 5 * lowest), PresetOf(3, 10 * lowest)};
        },
        MakeTable<QiuQiuTable>};
}

// The blind must be known before the opponents sit down, because their money is a multiple of it.
QiuQiuTable::QiuQiuTable(const TableSetup& setup) : DominoFamilyTable(setup), _blind(Property(Key::Blind)) {
    _gameId = 7'100'000;
    FillWithOpponents();
}

int QiuQiuTable::Property(const QString& key) const {
    return Info().Properties.at(key).toInt();
}

void QiuQiuTable::FillWithOpponents() {
    // Seat 0 stays free of opponents. A seat that is already taken keeps its holder and money, so
    // this can be called again after every round.
    for (int seat : {1, 3, 4}) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsTaken()) {
            place.Name = NextOpponentName();
            place.Money = 100 * _blind;
        }
    }
}

void QiuQiuTable::OnJoin(Guest& guest) {
    DescribeTable(guest);
    // Sent before the guest has a seat, so no hand is passed as the guest's own.
    DescribeRound(guest, std::nullopt);
    SeatNewcomer(guest, 0);
    // One loop serves the whole table; a second one would deal over the first.
    if (!_rounds.IsRunning())
        _rounds = Run();
}

std::optional<AnyOpCode> QiuQiuTable::ChangeChipsOf(const Guest& guest, const Decimal& change) {
    const auto seat = SeatOf(guest);
    if (!seat)
        return std::nullopt;
    At(*seat).Money += change;
    Broadcast(ToClient::CHECK_MONEY_ALL, TripleInt32Packet{*seat, At(*seat).Money, 0});
    return ToClient::CHECK_MONEY_ALL;
}

void QiuQiuTable::OnRejoin(Guest& guest) {
    const auto seat = SeatOf(guest);
    // A returning player without a hand in the running round gets nothing from here.
    if (!seat || !Seats[static_cast<std::size_t>(*seat)].IsIn())
        return;
    guest.Send(ToClient::RECONNECTED_RESET_HAND);
    guest.Send(ToClient::JOINED_GAMEID, _gameId);
    for (int each = 0; each < std::ssize(Seats); ++each) {
        if (Seats[static_cast<std::size_t>(each)].IsTaken())
            DescribeSeat(guest, each);
    }
    DescribeRound(guest, seat);
    // The seat is known to be set at this point, so an empty turn cannot match an empty seat. The
    // player must be asked again, since the turn's first request went out before the return.
    if (_turnSeat == seat)
        guest.Send(ToClient::BET_STATE_SELF, Decimal(_blind));
}

void QiuQiuTable::OnMessage(Guest& guest, const IncommingMessage& message) {
    const auto op = message.Op<FromClient>();
    if (op == FromClient::SEND_PLAYNOW) {
        AnswerQuickSeat(guest, message);
        return;
    }
    if (HandleShared(guest, message))
        return;
    const int seat = *SeatOf(guest);
    Seat& place = At(seat);
    switch (op) {
    case FromClient::SEND_CHECK:
    case FromClient::SEND_CALL:
    case FromClient::SEND_FOLD:
        // An answer counts only during the seat's own turn. It is stored, not carried out: the
        // coroutine waiting in Turn sees it and passes it to Act.
        if (_turnSeat == seat)
            _answer = {op, Decimal()};
        break;
    case FromClient::SEND_RAISE:
        if (_turnSeat == seat)
            _answer = {op, message.Read<DoubleInt32Packet>().value2};
        break;
    case FromClient::SEND_JACKPOT: {
        const Decimal price = message.Read<DoubleInt32Packet>().value2;
        // Needs a seat that plays in this round and has the money, and a bonus already bought
        // blocks another. PlayRound clears it for the next round.
        if (place.Money >= price && place.IsPlaying && place.Bonus == 0) {
            place.Money -= price;
            place.Bonus = price;
            guest.Send(ToClient::CONFIRM_JACKPOT, TripleInt32Packet{seat, place.Money, price});
            Broadcast(ToClient::CONFIRM_JACKPOT_ALL, TripleInt32Packet{seat, place.Money, price});
        }
        break;
    }
    default: break;
    }
}

/// What a newcomer or a returning player sees of the running countdown or round: the tiles that each seat holds
/// (the own ones face up), the bets, the pot and the running turn.
void QiuQiuTable::DescribeRound(Guest& guest, std::optional<int> own) const {
    // Never below zero: in the two seconds of grace after a turn's deadline, the end time already
    // lies in the past.
    const auto left = [this](Seconds end) { return std::max(0.0, (end - GetClock().Now()).count()); };
    if (_countdownEnds)
        guest.Send(ToClient::JOINED_COUNTDOWN, BetPacket{0, CountdownSeconds, left(*_countdownEnds)});
    if (!_isRunning)
        return;
    DescribeHands(guest, own);
    guest.Send(ToClient::JOINED_CHIP_POOL, TripleInt32Packet{0, _pot, 1});
    if (_turnSeat)
        guest.Send(ToClient::JOINED_BET, BetPacket{*_turnSeat, TurnSeconds, left(_turnEnds)});
}

Routine QiuQiuTable::Run() {
    co_await Wait(BetweenRounds);
    while (true) {
        // Holds the loop while fewer than two seats are taken.
        co_await WaitUntil([this] { return std::ranges::count_if(Seats, &Seat::IsTaken) >= 2; });
        Broadcast(ToClient::COUNTDOWN_START, Int32Packet{CountdownSeconds});
        // Kept so that a guest who joins during the wait can be told how much of the countdown is
        // left.
        _countdownEnds = GetClock().Now() + Seconds(CountdownSeconds);
        co_await Wait(Seconds(CountdownSeconds));
        // Cleared before the round starts, or newcomers would be shown a countdown that has run
        // out.
        _countdownEnds.reset();
        Broadcast(ToClient::COUNTDOWN_START_SUCCESS);
        co_await PlayRound();
        CountRound();
        co_await Wait(BetweenRounds);
        for (Seat& place : Seats) {
            // A simulated opponent that cannot pay the next blind gets fresh money; seats with a
            // guest are left to the question below.
            if (place.IsTaken() && !place.Occupant && place.Money < _blind)
                place.Money = 100 * _blind;
        }
        // A player short of the minimum is offered a buy-back.
        co_await AskAfterRound(
            [this](const Seat& place) { return place.Money < Info().MinimumBuyIn; },
            [](Guest& guest, int seconds) { guest.Send(ToClient::END_CHECK_INSUFFICIENT, seconds); });
        // Comes last, so that a seat which has become free in the meantime gets an opponent before
        // the next countdown.
        FillWithOpponents();
    }
}

Routine QiuQiuTable::PlayRound() {
    _isRunning = true;
    Broadcast(ToClient::RETURN_GAMEID, ++_gameId);
    Broadcast(ToClient::RESET_HAND_ALL);
    _deck = Shuffled(DominoTable::TileCount);
    _pot = 0;
    for (Seat& seat : Seats) {
        // Decides who plays before any tile is dealt. A taken seat that cannot pay the blind sits
        // this round out.
        seat.IsPlaying = seat.IsTaken() && seat.Money >= _blind;
        seat.HasFolded = false;
        seat.Bet = 0;
        seat.Tiles.clear();
        seat.Bonus = 0;
    }
    // A test's hand waits for a round that the player is in.
    _riggedHand.clear();
    // The exchange empties NextHand, so a prepared hand serves one round.
    if (std::ranges::any_of(Seats, [](const Seat& seat) { return seat.Occupant && seat.IsPlaying; }))
        _riggedHand = std::exchange(NextHand, {});
    // The prepared tiles leave the deck, or another seat could be dealt the same tile.
    std::erase_if(_deck, [this](int tile) { return std::ranges::find(_riggedHand, tile) != _riggedHand.end(); });
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        if (Seats[static_cast<std::size_t>(seat)].IsPlaying)
            SendTo(seat, ToClient::RESET_HAND, Int32Packet{seat});
    }
    Deal(3);
    co_await Wait(1s);
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying)
            continue;
        place.Money -= _blind;
        // Blinds go straight into the pot and not into the seats' bets, so they do not count
        // towards a call. Four players with a blind of 1000 start the betting with 4000 in the pot
        // and nothing to call.
        _pot += _blind;
        Broadcast(ToClient::FIRST_BET, TripleInt32Packet{seat, place.Money, _blind});
        SendTo(seat, ToClient::FIRST_BET_COMFIRM, TripleInt32Packet{seat, place.Money, _blind});
        Broadcast(ToClient::CHECK_MONEY_ALL, TripleInt32Packet{seat, place.Money, 0});
    }
    Broadcast(ToClient::FIRST_BET_END, Int64Packet{_pot});
    co_await Wait(PotRedraw);
    co_await BettingRound();
    // If the first betting round leaves a single seat, the fourth tile is not dealt. Showdown then
    // finds no complete hand and pays that seat without showing its tiles.
    if (InRound() > 1) {
        Deal(1);
        co_await Wait(1s);
        co_await BettingRound();
    }
    Showdown();
    co_await Wait(AfterShowdown);
    Broadcast(ToClient::END_CHECK);
    // Stays set through the wait after the showdown, so that a guest who joins meanwhile still
    // gets the hands described.
    _isRunning = false;
    for (Seat& seat : Seats)
        seat.IsPlaying = false;
}

// Deals one tile at a time around the table and can be called again in the same round: each seat
// continues from the number of tiles it already holds.
void QiuQiuTable::Deal(int tilesEach) {
    for (int round = 0; round < tilesEach; ++round) {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            Seat& place = Seats[static_cast<std::size_t>(seat)];
            if (!place.IsIn())
                continue;
            const std::size_t next = place.Tiles.size();
            // The position in the prepared hand is the number of tiles held, so its fourth tile
            // comes with the second deal. A shorter hand is filled up from the deck.
            const bool isRigged = place.Occupant && next < _riggedHand.size();
            const int tile = isRigged ? _riggedHand[next] : _deck.back();
            if (!isRigged)
                _deck.pop_back();
            place.Tiles.push_back(tile);
            const int slot = static_cast<int>(place.Tiles.size()) - 1;
            for (Guest* guest : Guests()) {
                // The others learn that the seat got a tile, but not which one.
                if (guest != place.Occupant)
                    guest->Send(ToClient::DISTRIBUTE_CARD_OTHER, Int32Packet{seat});
            }
            if (Guest* guest = place.Occupant) {
                // Totals of the tiles as they lie, not of the best split. Pips of 5, 7, 9 and 4
                // show 5 and 0, then 2 and 0, then 2 and 9, and finally 2 and 3.
                const int first = slot >= 1 ? (Pips(place.Tiles[0]) + Pips(place.Tiles[1])) % 10 : Pips(tile) % 10;
                const int second = slot >= 2 ? std::accumulate(place.Tiles.begin() + 2, place.Tiles.end(), 0,
                                                               [](int sum, int each) { return sum + Pips(each); }) %
                                                   10
                                             : 0;
                guest->Send(ToClient::DISTRIBUTE_CARD, tile);
                guest->Send(ToClient::GET_CARDTOTAL, PentInt32Packet{first, second, slot, seat, tile});
            }
        }
    }
}

int QiuQiuTable::InRound() const {
    return static_cast<int>(std::ranges::count_if(Seats, &Seat::IsIn));
}

Decimal QiuQiuTable::HighestBet() const {
    Decimal highest;
    // Goes through every seat, so the bet of a player who has folded still counts as the level to
    // reach.
    for (const Seat& seat : Seats)
        highest = std::max(highest, seat.Bet);
    return highest;
}

void QiuQiuTable::Put(int seat, const Decimal& amount) {
    Seat& place = Seats[static_cast<std::size_t>(seat)];
    // A player who owes 3000 and has 1200 pays 1200 and is all in. The pot is not touched here;
    // BettingRound collects the bets.
    const Decimal paid = std::min(amount, place.Money);
    place.Money -= paid;
    place.Bet += paid;
}

Routine QiuQiuTable::BettingRound() {
    for (Seat& seat : Seats)
        seat.Bet = 0;
    // Each seat acts once, and again after every raise, until the bets are level.
    std::vector<bool> hasActed(Seats.size());
    bool isOver = false;
    // Passes over the seats repeat until one goes by without a turn. Say seat 0 checks, seat 1
    // raises and seats 3 and 4 call: the second pass asks seat 0 alone, and the third asks nobody
    // and ends the round.
    while (!isOver && InRound() > 1) {
        isOver = true;
        // Checked before every seat, so that the last player left is not asked to act against
        // nobody.
        for (int seat = 0; seat < std::ssize(Seats) && InRound() > 1; ++seat) {
            const Seat& place = Seats[static_cast<std::size_t>(seat)];
            // A player who is all in stays in the round but has nothing left to decide.
            if (!place.IsIn() || place.Money <= 0)
                continue;
            if (hasActed[static_cast<std::size_t>(seat)] && place.Bet >= HighestBet())
                continue;
            const Decimal before = HighestBet();
            co_await Turn(seat);
            hasActed[static_cast<std::size_t>(seat)] = true;
            // Compares the highest bet instead of the action: an all-in raise that does not exceed
            // the bet before it does not reopen the betting.
            if (HighestBet() > before) {
                std::fill(hasActed.begin(), hasActed.end(), false);
                hasActed[static_cast<std::size_t>(seat)] = true;
            }
            isOver = false;
        }
    }
    Decimal collected;
    for (Seat& seat : Seats) {
        // Takes the bets of folded seats too, and clears them so that the next betting round
        // starts level.
        collected += seat.Bet;
        seat.Bet = 0;
    }
    _pot += collected;
    Broadcast(ToClient::BET_STATE_END, TripleInt32Packet{0, _pot, 1});
    co_await Wait(PotRedraw);
}

Routine QiuQiuTable::Turn(int seat) {
    Seat& place = Seats[static_cast<std::size_t>(seat)];
    Broadcast(ToClient::BET_STATE_OTHER, TripleInt32Packet{TurnSeconds, 0, seat});
    _turnSeat = seat;
    _turnEnds = GetClock().Now() + Seconds(TurnSeconds);
    // The previous turn's answer is still stored here; without this, it would end the new turn at
    // once.
    _answer.reset();
    if (place.Occupant) {
        place.Occupant->Send(ToClient::BET_STATE_SELF, Decimal(_blind));
        const Seconds deadline = GetClock().Now() + Seconds(TurnSeconds);
        // Resumes as soon as OnMessage has stored an answer, or at the deadline.
        co_await WaitUntil([this, deadline] { return _answer.has_value() || GetClock().Now() >= deadline; });
        if (!_answer) {
            place.HasIdled = true;
            place.Occupant->Send(ToClient::END_CURRENT);
            // An answer that was already under way may still arrive: the turn stays open until 14
            // seconds after its start.
            co_await WaitUntil([this, deadline] { return _answer.has_value() || GetClock().Now() >= deadline + 2s; });
        }
        if (!_answer)
            _answer = {place.Bet < HighestBet() ? FromClient::SEND_FOLD : FromClient::SEND_CHECK, Decimal()};
    } else {
        co_await Wait(OpponentThinks);
        const bool mustCall = place.Bet < HighestBet();
        // Opponents play by chance and do not look at their tiles. A 0 folds if there is a bet to
        // call, 8 and up raises by the blind if some money would remain after it, and anything
        // else calls or checks.
        const int roll = RandomInt(0, 9);
        if (roll == 0 && mustCall)
            _answer = {FromClient::SEND_FOLD, Decimal()};
        else if (roll >= 8 && place.Money > HighestBet() - place.Bet + _blind)
            _answer = {FromClient::SEND_RAISE, Decimal(_blind)};
        else
            _answer = {mustCall ? FromClient::SEND_CALL : FromClient::SEND_CHECK, Decimal()};
    }
    // Closes the turn before the action is announced, so that a further message from this seat is
    // ignored.
    _turnSeat.reset();
    Act(seat, _answer->first, _answer->second);
}

void QiuQiuTable::Act(int seat, FromClient action, const Decimal& raise) {
    Seat& place = Seats[static_cast<std::size_t>(seat)];
    const Decimal toCall = HighestBet() - place.Bet;
    // A check that a raise has overtaken, say after a reconnection, counts as a call.
    if (action == FromClient::SEND_CHECK && toCall > 0)
        action = FromClient::SEND_CALL;
    // The reverse case: a call with nothing to pay is confirmed to the clients as a check.
    if (action == FromClient::SEND_CALL && toCall <= 0)
        action = FromClient::SEND_CHECK;
    switch (action) {
    case FromClient::SEND_CHECK:
        Broadcast(ToClient::COMFIRM_CHECK_ALL, seat);
        SendTo(seat, ToClient::COMFIRM_CHECK);
        break;
    case FromClient::SEND_FOLD:
        // The bet stays on the seat and goes to the pot with the others.
        place.HasFolded = true;
        Broadcast(ToClient::COMFIRM_FOLD_ALL, seat);
        SendTo(seat, ToClient::COMFIRM_FOLD);
        break;
    case FromClient::SEND_CALL: {
        // Kept because Put changes the bet; the difference sent below is what was really paid,
        // which is less than the call when the player goes all in.
        const Decimal before = place.Bet;
        Put(seat, toCall);
        Broadcast(ToClient::COMFIRM_CALL_ALL, QuadInt32Packet{seat, place.Bet, place.Money, place.Bet - before});
        SendTo(seat, ToClient::COMFIRM_CALL, TripleInt32Packet{seat, place.Bet, place.Money});
        break;
    }
    case FromClient::SEND_RAISE: {
        // The amount is what goes on top of the call, and at least the blind.
        const Decimal before = place.Bet;
        // With a blind of 1000, a highest bet of 3000 and 1000 already bet, a raise of 500 counts
        // as 1000: the player pays 2000 + 1000 and stands at 4000. Put limits this to the money at
        // hand.
        Put(seat, toCall + std::max(raise, Decimal(_blind)));
        Broadcast(ToClient::COMFIRM_RAISE_ALL, QuadInt32Packet{seat, place.Bet, place.Money, place.Bet - before});
        SendTo(seat, ToClient::COMFIRM_RAISE, place.Money);
        break;
    }
    default: break;
    }
}

void QiuQiuTable::Showdown() {
    std::vector<std::pair<int, Split>> hands;
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        const Seat& place = Seats[static_cast<std::size_t>(seat)];
        // Takes complete hands of seats still in the round; the list stays empty when the betting
        // ended before the fourth tile.
        if (place.IsIn() && place.Tiles.size() == 4)
            hands.emplace_back(seat, BestSplit(place.Tiles));
    }
    for (const auto& [seat, split] : hands) {
        if (Guest* guest = Seats[static_cast<std::size_t>(seat)].Occupant) {
            for (int slot = 0; slot < 4; ++slot) {
                // Each player gets the best arrangement of the own tiles before the hands are
                // shown to the whole table.
                guest->Send(ToClient::ARRANGE_CARD, PentInt32Packet{split.High, split.Low, slot, seat,
                                                                    split.Order[static_cast<std::size_t>(slot)]});
            }
        }
    }
    Broadcast(ToClient::SHOW_CARD_ALL);
    for (const auto& [seat, split] : hands) {
        for (int slot = 0; slot < 4; ++slot) {
            Broadcast(ToClient::SHOW_CARD,
                      PentInt32Packet{split.High, split.Low, slot, seat, split.Order[static_cast<std::size_t>(slot)]});
        }
    }
    // The best hand: a special one first, the better prize first; then the higher pair, then the lower.
    const auto rank = [](const std::vector<int>& tiles, const Split& split) {
        const int special = SpecialHand(tiles);
        // Turns the prize number round so that a larger value is better: six gods becomes 4, pure
        // small 1 and an ordinary hand 0. Pure small with totals 3 and 2 thus beats an ordinary 9
        // and 9, and equal special hands are compared by their pairs.
        return std::tuple(special == 0 ? 0 : 5 - special, split.High, split.Low);
    };
    std::vector<int> winners;
    if (hands.empty()) {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            if (Seats[static_cast<std::size_t>(seat)].IsIn())
                winners.push_back(seat);
        }
    } else {
        std::tuple<int, int, int> best{-1, -1, -1};
        for (const auto& [seat, split] : hands) {
            Seat& place = Seats[static_cast<std::size_t>(seat)];
            best = std::max(best, rank(place.Tiles, split));
            const int special = SpecialHand(place.Tiles);
            if (special == 0)
                continue;
            Broadcast(ToClient::SHOW_CARD_SPECIAL,
                      EmoticonPacket{SpecialLabels[static_cast<std::size_t>(special - 1)], seat});
            if (place.Bonus > 0) {
                // Paid whether or not the hand wins the pot: a bonus of 1000 with four balak
                // brings 50000. The price was already taken when the bonus was bought.
                place.Money += place.Bonus * Decimal(SpecialOdds[static_cast<std::size_t>(special - 1)]);
                SendTo(seat, ToClient::JACKPOT_WIN, std::int32_t{special});
            }
        }
        // Needs a second pass, as the best rank is not known until every hand has been looked at.
        // Equal ranks all win.
        for (const auto& [seat, split] : hands) {
            if (rank(Seats[static_cast<std::size_t>(seat)].Tiles, split) == best)
                winners.push_back(seat);
        }
    }
    // Also keeps the division below from dividing by zero.
    if (winners.empty())
        return;
    // Cut to whole chips, or to two decimals for usd. A pot of 10000 for three winners pays 3333
    // each, and the remainder goes to nobody.
    const Decimal share = (_pot / Decimal(static_cast<int>(winners.size()))).Truncate(Info().Agent == "usd" ? 2 : 0);
    for (int seat : winners) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        place.Money += share;
        Broadcast(ToClient::SHOW_WINNER_ALL, QuadInt32Packet{seat, 0, place.Money, share});
    }
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        const Seat& place = Seats[static_cast<std::size_t>(seat)];
        // Includes players who have folded, so that they too get their final balance.
        if (place.IsPlaying)
            SendTo(seat, ToClient::DISTRIBUTE_MONEY, TripleInt32Packet{seat, 0, place.Money});
    }
    // A guest who joins before the next round is shown an empty pot.
    _pot = 0;
}

} // namespace Nimbra::StandIn
