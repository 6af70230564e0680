/*
 * Plays the domino and three-card games in which seats bet against a banker or against each other.
 * `AddBankerDominoGames` registers their stakes and their table. The first guest starts `Run`,
 * which repeats `PlayRound`: bets, deal, peek, show, settlement. While that routine waits,
 * messages and arrivals change the same seats, so `_isRunning`, `_isBetting` and each seat's
 * `IsPlaying` tell both sides what the round allows. `_banker` is the seat that holds the bank, or
 * negative while none does.
 */
#include "standin/domino/BankerTable.h"

#include "framework/packets/RoomCatalogue.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/Extensions.h"
#include "games/dominodealer/rules/ThreeCardHand.h"
#include "games/dominotable/rules/Tiles.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = DominoGame::Dealer::RoomPropertiesKey;
namespace AduKey = DominoGame::Adu::RoomPropertiesKey;
using FourInts = Tarn::GameShared::QuadInt32Packet;

constexpr Seconds BetweenRounds = 3s;
// Whole numbers, because the clients are sent the same figures that the waits use.
constexpr int BettingSeconds = 6;
constexpr int PeekSeconds = 3;
constexpr Seconds AfterResults = 2.5s;
// Comes on top of `BetweenRounds`, so Ceme's bank stays open for a guest during the first 9
// seconds.
constexpr Seconds BankerWaitsFor = 6s;
constexpr int RoundsPerBankerOffer = 3;
constexpr std::array OpponentSeats{2, 5};

// Everything scales with the least bet: 1,000 gives a buy-in of 20,000 and, where there is a
// banker, 200,000 for that seat. `rank` picks one of three names, so it must be 1 to 3.
// `MaximumBuyIn` is left at 0, which sets no limit.
RoomPreset PresetOf(GameType game, int rank, int minBet) {
    const bool adu = game == GameType::CemeAdu || game == GameType::ThreeCardPokerPlayer;
    RoomPreset preset{.SettingName = std::array{"Regular", "Silver", "Gold"}[static_cast<std::size_t>(rank - 1)],
                      .Rank = rank,
                      .SeatCount = 8,
                      .OpponentCount = 3,
                      .MinimumBuyIn = 20 * minBet,
                      .DealerMinimumBuyIn = adu ? 0 : 200 * minBet};
    using Extensions::ToStringWithCommas;
    if (adu) {
        preset.Properties = {{AduKey::MinimumBet, QString::number(minBet)},
                             {AduKey::MinimumBuy, QString::number(preset.MinimumBuyIn)},
                             {AduKey::RoomRank, QString::number(rank)},
                             {AduKey::MaximumBet, QString::number(minBet)}};
        if (game == GameType::ThreeCardPokerPlayer) {
            namespace PlayerKey = ThreeCardPokerGame::Player::RoomPropertiesKey;
            // Replaces the whole dictionary above, so these keys must be complete by themselves.
            preset.Properties = {{PlayerKey::MinimumBet, QString::number(minBet)},
                                 {PlayerKey::MinimumBuy, QString::number(preset.MinimumBuyIn)},
                                 {PlayerKey::RoomRank, QString::number(rank)},
                                 {PlayerKey::MaximunBet, QString::number(minBet)}};
        }
        // In the columns of the lobby's list for the same stakes: Ceme Adu's least bet and buy-in, Three Card Poker's
        // buy-in and stake (its least bet).
        const QString bet = ToStringWithCommas(minBet);
        const QString buyIn = ToStringWithCommas(preset.MinimumBuyIn);
        preset.QuickSeatTexts = game == GameType::CemeAdu ? std::vector{bet, buyIn} : std::vector{buyIn, bet};
    } else {
        // For a least bet of 1,000: bets up to 10,000, a banker's buy-in of 200,000 and a bonus
        // from 1,000 to 5,000.
        preset.Properties = {{Key::MinimumBet, QString::number(minBet)},
                             {Key::MaximunBet, QString::number(10 * minBet)},
                             {Key::Bandar, QString::number(preset.DealerMinimumBuyIn)},
                             {Key::RoomRank, QString::number(rank)},
                             {Key::MinimumBonusPrice, QString::number(minBet)},
                             {Key::MaximumBonusPrice, QString::number(5 * minBet)},
                             {Key::MinimumBuy, QString::number(preset.MinimumBuyIn)}};
        // As the lobby's list gives the same stakes: the least bet, the least buy-in, the banker's, and the bonus where
        // the room sells one.
        preset.QuickSeatTexts = {ToStringWithCommas(minBet), ToStringWithCommas(preset.MinimumBuyIn),
                                 ToStringWithCommas(preset.DealerMinimumBuyIn)};
        if (game != GameType::ThreeCardPokerDealer)
            preset.QuickSeatTexts.push_back(ToStringWithCommas(minBet) + " - " + ToStringWithCommas(5 * minBet));
    }
    return preset;
}

int Pips(int tile) {
    const auto face = DominoTable::TileOf(tile).value();
    return face.Low + face.High;
}

} // namespace

void AddBankerDominoGames(GameRegistry& games) {
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                GameType::ThreeCardPokerDealer, GameType::ThreeCardPokerPlayer}) {
        games[game] = {[game](const QString& agent) {
                           // The three levels are 1, 2 and 10 times this: 1, 2, 10 for "usd", 10,
                           // 20, 100 for "casual", and 1,000, 2,000, 10,000 elsewhere.
                           const int lowest = agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
                           return std::vector{PresetOf(game, 1, lowest), PresetOf(game, 2, 2 * lowest),
                                              PresetOf(game, 3, 10 * lowest)};
                       },
                       MakeTable<BankerDominoTable>};
    }
}

// Any preset for this table must carry the least bet under `Key::MinimumBet`, from which the
// opponents' chips are reckoned.
BankerDominoTable::BankerDominoTable(const TableSetup& setup)
    : DominoFamilyTable(setup), _minBet(Property(Key::MinimumBet)) {
    _gameId = 8'200'000;
    if (!IsAdu())
        _maxBet = Property(Key::MaximunBet);
    for (const int seat : OpponentSeats) {
        // An opponent is a seat with a name and money but no `Occupant`; with a least bet of 1,000
        // it starts with 200,000.
        Seats[static_cast<std::size_t>(seat)].Name = NextOpponentName();
        Seats[static_cast<std::size_t>(seat)].Money = 200 * _minBet;
    }
    // Ceme's banker comes a little later, so that a viewer may take the seat first.
    if (!IsAdu() && !IsCeme()) {
        Seats[0] = {.Name = NextOpponentName(), .Money = 1000 * _minBet};
        _banker = 0;
    }
}

int BankerDominoTable::Property(const char* key) const {
    return Info().Properties.at(key).toInt();
}

// Returns 0 for a tie, 1 if the first seat wins and 2 if the second does: totals of 9 and 4 give
// 1.
int BankerDominoTable::Compare(const Seat& first, const Seat& second) const {
    if (IsThreeCard()) {
        const auto hand = [](const Seat& seat) {
            return ThreeCardPoker::Evaluate({seat.Tiles.at(0), seat.Tiles.at(1), seat.Tiles.at(2)});
        };
        // Hands that the ranks cannot tell apart count as a tie.
        return std::max(0, ThreeCardPoker::CompareHandValue(hand(first), hand(second)));
    }
    const int left = Total(first);
    const int right = Total(second);
    return left == right ? 0 : left > right ? 1 : 2;
}

void BankerDominoTable::SendHint(int seat) {
    const Seat& place = Seats[static_cast<std::size_t>(seat)];
    // Indexed by the hand's rank, so the order must follow that enumeration; the two lowest values
    // share one text.
    constexpr std::array Keys{"^high_card", "^high_card",       "^one_pair",       "^flush",
                              "^straight",  "^three_of_a_kind", "^straight_flush", "^royal_flush"};
    const auto rank = ThreeCardPoker::Evaluate({place.Tiles.at(0), place.Tiles.at(1), place.Tiles.at(2)}).handRank;
    Broadcast(ThreeCardPoker::ServerToClientOpCode::HAND_CARD_HINT,
              ThreeCardPoker::CardDetailPacket{seat, Keys.at(static_cast<std::size_t>(rank)), {}});
}

// Only the last digit of the pips counts: tiles of 9 and 4 pips make 13, hence 3. An empty hand
// gives 0.
int BankerDominoTable::Total(const Seat& seat) const {
    int total = 0;
    for (const int tile : seat.Tiles)
        total += Pips(tile);
    return total % 10;
}

void BankerDominoTable::OnJoin(Guest& guest) {
    DescribeTable(guest);
    if (_banker >= 0)
        guest.Send(ToClient::JOINED_DEALER, _banker);
    // The newcomer holds no tiles yet, so there is no own seat to show face up.
    DescribeRound(guest, std::nullopt);
    // The banker's seat is not for a newcomer's buy-in.
    SeatNewcomer(guest, 1);
    // The second guest finds the routine running; starting another would play two rounds at once
    // on the same seats.
    if (!_rounds.IsRunning())
        _rounds = Run();
}

Decimal BankerDominoTable::LeastBuyIn(int seat) const {
    // The banker's seat of Ceme asks for the banker's minimum.
    return IsCeme() && seat == 0 ? Decimal(Info().DealerMinimumBuyIn) : Decimal(Info().MinimumBuyIn);
}

void BankerDominoTable::OnSeated(int seat) {
    if (IsCeme() && seat == 0) {
        _banker = 0;
        Broadcast(ToClient::DEALER_POS, 0);
    }
}

// The bank returns to seat 0 even if the guest held it at another seat, so `Settle` still finds a
// banker.
void BankerDominoTable::OnVacated(int seat) {
    if (seat != _banker)
        return;
    // An opponent takes the banker's seat back.
    Seats[0] = {.Name = NextOpponentName(), .Money = 1000 * _minBet};
    _banker = 0;
    for (Guest* guest : Guests())
        DescribeSeat(*guest, 0);
    Broadcast(ToClient::DEALER_POS, 0);
}

std::optional<AnyOpCode> BankerDominoTable::ChangeChipsOf(const Guest& guest, const Decimal& change) {
    const auto seat = SeatOf(guest);
    if (!seat)
        return std::nullopt;
    At(*seat).Money += change;
    SendTo(*seat, ToClient::UPDATE_MONEY, DoubleInt32Packet{*seat, At(*seat).Money});
    return ToClient::UPDATE_MONEY;
}

void BankerDominoTable::OnRejoin(Guest& guest) {
    const auto seat = SeatOf(guest);
    if (!seat || !Seats[static_cast<std::size_t>(*seat)].IsPlaying)
        return;
    // The client's old hand goes first, because `DescribeRound` at the end shows the tiles again.
    guest.Send(ToClient::RECONNECTED_RESET_HAND);
    guest.Send(ToClient::JOINED_GAMEID, _gameId);
    if (_banker >= 0)
        guest.Send(ToClient::JOINED_DEALER, _banker);
    for (int each = 0; each < std::ssize(Seats); ++each) {
        if (Seats[static_cast<std::size_t>(each)].IsTaken())
            DescribeSeat(guest, each);
    }
    DescribeRound(guest, seat);
}

/// What a newcomer or a returning player sees of the running round: what is left of the betting window, the bets,
/// the tiles or cards that each seat holds, and the own ones face up.
void BankerDominoTable::DescribeRound(Guest& guest, std::optional<int> own) const {
    if (!_isRunning)
        return;
    // With the window ending at 106, a guest who comes at 104 is told 2 seconds. The floor of 0
    // covers the moment when the time is up but the routine has not resumed.
    if (_isBetting)
        guest.Send(ToClient::JOINED_GAMETIME, DoublePacket{std::max(0.0, (_bettingEnds - GetClock().Now()).count())});
    DescribeHands(guest, own);
}

void BankerDominoTable::OnMessage(Guest& guest, const IncommingMessage& message) {
    const auto op = message.Op<FromClient>();
    // Handled first, since these come from viewers, who have no seat.
    if (op == FromClient::SEND_PLAYNOW || op == FromClient::SEND_PLAYNOW_CEME) {
        AnswerQuickSeat(guest, message);
        return;
    }
    if (HandleShared(guest, message))
        return;
    // Needs a seated sender: `HandleShared` must have returned true for everyone else.
    const int seat = *SeatOf(guest);
    Seat& place = At(seat);
    switch (op) {
    case FromClient::SEND_BET: {
        const Decimal bet = message.Read<DoubleInt32Packet>().value2;
        // A refused bet is dropped without an answer and the earlier one stands. With 20,000 chips
        // and a maximum of 10,000, a bet of 10,000 passes and 10,001 does not. A bet below the
        // least is let through, for `PlayRound` raises it.
        if (!_isBetting || seat == _banker || IsAdu() || bet < 0 || bet > place.Money || bet > _maxBet)
            break;
        place.Bet = bet;
        if (bet > 0)
            Broadcast(ToClient::RETURN_BET_ALL, DoubleInt32Packet{seat, bet});
        else
            Broadcast(ToClient::RETURN_CLEARBET, seat);
        break;
    }
    case FromClient::SEND_BONUS: {
        const Decimal price = message.Read<DoubleInt32Packet>().value2;
        if (place.Money >= price) {
            place.Money -= price;
            guest.Send(ToClient::RETURN_BONUS_SUCCESS, DoubleInt32Packet{place.Money, price});
            Broadcast(ToClient::RETURN_BONUS_SUCCESS_ALL, DoubleInt32Packet{seat, place.Money});
        }
        break;
    }
    case FromClient::SEND_NEWDEALER: _wantsBankerSeat = true; break;
    default: break;
    }
}

Routine BankerDominoTable::Run() {
    co_await Wait(BetweenRounds);
    if (IsCeme() && _banker < 0) {
        co_await Wait(BankerWaitsFor);
        // Checked after the wait, since a guest may have sat down meanwhile and must not be
        // overwritten.
        if (!Seats[0].IsTaken()) {
            Seats[0] = {.Name = NextOpponentName(), .Money = 1000 * _minBet};
            for (Guest* guest : Guests())
                DescribeSeat(*guest, 0);
        }
        _banker = 0;
        Broadcast(ToClient::DEALER_POS, 0);
    }
    for (int round = 1;; ++round) {
        // One seat alone has nobody to play against, so the loop rests until a second is taken.
        co_await WaitUntil([this] { return std::ranges::count_if(Seats, &Seat::IsTaken) >= 2; });
        co_await PlayRound();
        CountRound();
        co_await Wait(BetweenRounds);
        // Keeps opponents able to bet: with a least bet of 1,000, one with 9,999 goes back to
        // 200,000 and one with 10,000 is left alone. Guests are asked below instead.
        for (Seat& place : Seats) {
            if (place.IsTaken() && !place.Occupant && place.Money < 10 * _minBet)
                place.Money = 200 * _minBet;
        }
        co_await AskAfterRound(
            [this](const Seat& place) { return place.Money < _minBet; },
            [this](Guest& guest, int seconds) {
                guest.Send(ToClient::END_CHECK_INSUFFICIENT, DoubleInt32Packet{Info().MinimumBuyIn, seconds});
            });
        if (!IsAdu() && !IsCeme() && round % RoundsPerBankerOffer == 0)
            co_await OfferBankerSeat();
    }
}

Routine BankerDominoTable::OfferBankerSeat() {
    // The first guest in seat order who can afford the bank gets the offer; with none, play goes
    // on without a message.
    const auto guestSeat = std::ranges::find_if(Seats, [this](const Seat& seat) {
        return seat.Occupant && &seat != &Seats[static_cast<std::size_t>(_banker)] &&
               seat.Money >= Info().DealerMinimumBuyIn;
    });
    if (guestSeat == Seats.end())
        co_return;
    const int seat = static_cast<int>(guestSeat - Seats.begin());
    // Cleared before the offer, so that a wish sent earlier does not count as an answer.
    _wantsBankerSeat = false;
    Broadcast(ToClient::SEND_NODEALER);
    SendTo(seat, ToClient::SEND_NEWDEALER_START);
    const Seconds until = GetClock().Now() + 5s;
    // Ends at the answer or after 5 seconds, whichever is first; without an answer the bank stays
    // where it was.
    co_await WaitUntil([this, until] { return _wantsBankerSeat || GetClock().Now() >= until; });
    Broadcast(ToClient::SEND_NODEALER_END);
    if (_wantsBankerSeat) {
        _banker = seat;
        Broadcast(ToClient::DEALER_POS, seat);
    }
}

Routine BankerDominoTable::PlayRound() {
    _isRunning = true;
    Broadcast(ToClient::RETURN_GAMEID, ++_gameId);
    Broadcast(ToClient::RESET_HAND_ALL);
    _deck = Shuffled(IsThreeCard() ? ThreeCardPoker::CardData::DeckSize : DominoTable::TileCount);
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        // Decided once for the round: a seat short of the least bet sits out, and the bets, deal
        // and settlement go by this flag.
        place.IsPlaying = place.IsTaken() && place.Money >= _minBet;
        place.Bet = 0;
        place.Tiles.clear();
        if (place.IsPlaying)
            SendTo(seat, ToClient::RESET_HAND);
    }
    if (_banker >= 0)
        Broadcast(ToClient::DEALER_POS, _banker);
    Broadcast(ToClient::COUNTDOWN_START_SUCCESS);

    // The betting window.
    _isBetting = true;
    if (!IsAdu())
        Broadcast(ToClient::SHOW_CHIPBET);
    Broadcast(ToClient::FIRST_BET_START, BettingSeconds);
    _bettingEnds = GetClock().Now() + Seconds(BettingSeconds);
    // The opponents bet one second into the window; this wait and the later one of 5 seconds add
    // up to the 6 announced.
    co_await Wait(1s);
    for (const int seat : OpponentSeats) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (place.IsPlaying && !IsAdu() && seat != _banker) {
            // With a least bet of 1,000 this is 1,000, 2,000 or 3,000, which an opponent can
            // cover, since `Run` refills below ten least bets.
            place.Bet = _minBet * RandomInt(1, 3);
            Broadcast(ToClient::RETURN_BET_ALL, DoubleInt32Packet{seat, place.Bet});
        }
    }
    co_await Wait(Seconds(BettingSeconds - 1));
    // From here `OnMessage` refuses bets, so the stakes fixed below cannot change.
    _isBetting = false;
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying || seat == _banker)
            continue;
        // A player who let the window pass without a bet is asked after the round whether still there.
        if (place.Occupant && place.Bet == 0 && !IsAdu())
            place.HasIdled = true;
        // A bet below the minimum stands at the minimum; Ceme Adu's stake is always the minimum. The table is told
        // of a stake so set as of any bet, so that every seat shows what it plays.
        const Decimal placed = place.Bet;
        // Also covers the opponent at seat 0, who places no bet once a guest has the bank. With a
        // least bet of 1,000, a seat without a bet stakes 1,000, but one left with 700 after
        // buying a bonus stakes 700.
        if (place.Bet < _minBet || IsAdu())
            place.Bet = std::min(place.Money, Decimal(_minBet));
        SendTo(seat, ToClient::FIRST_BET_END, _minBet);
        SendTo(seat, ToClient::RETURN_BET);
        if (place.Bet != placed)
            Broadcast(ToClient::RETURN_BET_ALL, DoubleInt32Packet{seat, place.Bet});
    }
    if (_banker >= 0)
        SendTo(_banker, ToClient::FIRST_BET_END, _minBet);
    if (!IsAdu())
        Broadcast(ToClient::CHECK_BONUS);
    Deal();
    co_await Wait(1s);
    Broadcast(ToClient::GET_CARDTOTAL);
    Broadcast(ToClient::CARDHOLD_COUNTDOWN_START, PeekSeconds);
    co_await Wait(Seconds(PeekSeconds));
    Broadcast(ToClient::CARDHOLD_COUNTDOWN_END);
    Broadcast(ToClient::SHOW_CARD);
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        const Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying)
            continue;
        if (IsThreeCard()) {
            Broadcast(ToClient::SHOW_CARD_ALL, FourInts{seat, place.Tiles[0], place.Tiles[1], place.Tiles[2]});
            SendHint(seat);
        } else {
            Broadcast(ToClient::SHOW_CARD_ALL, FourInts{seat, Total(place), place.Tiles[0], place.Tiles[1]});
        }
    }
    co_await Wait(1s);
    // Three ways to settle: the best hands share, the best total takes all, or each seat plays
    // against the banker.
    if (IsAdu() && IsThreeCard())
        SettleTopWinners();
    else if (IsAdu())
        SettleHeadToHead();
    else
        Settle();
    co_await Wait(AfterResults);
    // Tiles stay until the next round clears them. `_isRunning` falls last, so that newcomers
    // during the results are still shown the round.
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (place.Occupant)
            SendTo(seat, ToClient::UPDATE_MONEY, DoubleInt32Packet{seat, place.Money});
        place.IsPlaying = false;
        place.Bet = 0;
    }
    Broadcast(ToClient::END_CHECK);
    _isRunning = false;
}

void BankerDominoTable::Deal() {
    for (int round = 0; round < (IsThreeCard() ? 3 : 2); ++round) {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            Seat& place = Seats[static_cast<std::size_t>(seat)];
            if (!place.IsPlaying)
                continue;
            const int tile = _deck.back();
            _deck.pop_back();
            place.Tiles.push_back(tile);
            // Every seat's deal is shown to everyone, the own seat included.
            Broadcast(ToClient::DISTRIBUTE_CARD_OTHER, seat);
            // The tile itself goes to its own seat alone; the others learn it at `SHOW_CARD_ALL`.
            SendTo(seat, ToClient::DISTRIBUTE_CARD, tile);
        }
    }
}

// Each seat plays the banker in seat order. The banker's gains and losses gather in `bankerResult`
// and are booked once at the end, so `_banker` must be a real seat by now.
void BankerDominoTable::Settle() {
    Seat& banker = Seats[static_cast<std::size_t>(_banker)];
    Decimal bankerResult;
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying || seat == _banker || place.Bet <= 0)
            continue;
        // The banker pays no more than is there, counting what earlier seats lost. With 5,000
        // chips and 3,000 won so far, a winning bet of 10,000 gets 8,000 and leaves 0 for the next
        // seat.
        const Decimal amount = std::min(place.Bet, banker.Money + bankerResult);
        // Only 1 pays, so a tie goes to the banker.
        if (Compare(place, banker) == 1) {
            place.Money += amount;
            bankerResult -= amount;
            Broadcast(ToClient::SHOW_WINNER_ALL, TripleInt32Packet{seat, amount, place.Money});
        } else {
            place.Money -= place.Bet;
            bankerResult += place.Bet;
            Broadcast(ToClient::SHOW_LOSER_ALL, TripleInt32Packet{seat, place.Bet, place.Money});
        }
    }
    banker.Money += bankerResult;
    Broadcast(ToClient::SHOW_DEALER_MONEY, TripleInt32Packet{_banker, bankerResult, banker.Money});
}

void BankerDominoTable::SettleHeadToHead() {
    int winner = -1;
    Decimal pot;
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        const Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying)
            continue;
        pot += place.Bet;
        // Only a strict win replaces the leader, so the lowest seat wins a tie.
        if (winner < 0 || Compare(place, Seats[static_cast<std::size_t>(winner)]) == 1)
            winner = seat;
    }
    if (winner < 0)
        return;
    Broadcast(ToClient::GET_WINNER, winner);
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying)
            continue;
        if (seat == winner) {
            // The winner's own stake never left the seat, so it is taken out of the pot: three
            // stakes of 1,000 bring 2,000.
            const Decimal won = pot - place.Bet;
            place.Money += won;
            Broadcast(ToClient::SHOW_WINNER_ALL, TripleInt32Packet{seat, won, place.Money});
        } else {
            place.Money -= place.Bet;
            Broadcast(ToClient::SHOW_LOSER_ALL, TripleInt32Packet{seat, place.Bet, place.Money});
        }
    }
}

void BankerDominoTable::SettleTopWinners() {
    std::vector<int> winners;
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        const Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying)
            continue;
        // A better hand starts the list anew, an equal one joins it, and the first hand counts as
        // better than none.
        const int against = winners.empty() ? 1 : Compare(place, Seats[static_cast<std::size_t>(winners.front())]);
        if (against == 1)
            winners = {seat};
        else if (against == 0)
            winners.push_back(seat);
    }
    if (winners.empty())
        return;
    Decimal stakes;
    // Only losers pay in; the winners' stakes stay with them. If all tie, the stakes are 0 and
    // each winner is told 0.
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        if (!place.IsPlaying || std::ranges::find(winners, seat) != winners.end())
            continue;
        place.Money -= place.Bet;
        stakes += place.Bet;
        Broadcast(ToClient::SHOW_LOSER_ALL, TripleInt32Packet{seat, place.Bet, place.Money});
    }
    // Cut off, not rounded up, and the rest goes to nobody: 1,000 among three gives 333 each, or
    // 333.33 in "usd".
    const Decimal share = (stakes / Decimal(static_cast<int>(winners.size()))).Truncate(Info().Agent == "usd" ? 2 : 0);
    for (const int seat : winners) {
        Seat& place = Seats[static_cast<std::size_t>(seat)];
        place.Money += share;
        Broadcast(ToClient::SHOW_WINNER_ALL, TripleInt32Packet{seat, share, place.Money});
    }
    Broadcast(ThreeCardPoker::ServerToClientOpCode::SHOW_TOP_WINNER);
}

} // namespace Nimbra::StandIn
