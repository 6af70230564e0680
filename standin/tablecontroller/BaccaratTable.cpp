/*
 * Runs Baccarat rounds from a shoe that carries over from one round to the next. PlayRound opens
 * the betting, during which client messages reach SetBets, then closes it and calls Deal,
 * DrawThirdCards and Settle in that order, with waits for the client's animations between them.
 * Each step works on what the last one left in the bets by seat and the two hands, so the order
 * matters. The same class serves house rooms and dealer rooms; the rules made from the room's type
 * decide who pays.
 */
#include "standin/tablecontroller/BaccaratTable.h"

#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "games/baccarat/rules/RoomLimits.h"
#include "standin/tablecontroller/Presets.h"

#include <numeric>

namespace Nimbra::StandIn {
namespace {

namespace Packets = BaccaratSequencedPacket;
using Baccarat::Area;
using Baccarat::Bets;
using TableController::Card;
using TableController::Cards;
using FromClient = Baccarat::ClientToServerOpCode;
using ToClient = Baccarat::ServerToClientOpCode;
namespace Key = BaccaratDealerGame::RoomPropertiesKey;

constexpr int BettingSeconds = 10;
constexpr int DecksInShoe = 2;
/// The last round of a shoe is announced when fewer cards are left.
constexpr std::size_t CutCard = 14;
/// The client's peek ends 8 s after START_GAME; the third cards come after it.
constexpr Seconds PeekTime = 8.5s;
constexpr Seconds DealTime = 1.5s;
constexpr Seconds ResultTime = 5s;
constexpr int Natural = 8;
constexpr int PlayerStandsFrom = 6;

// 10LL makes the product 64 bits wide, so ten times a large maximum does not overflow an int.
TableController::RoomRules RulesOf(const RoomInfo& room) {
    return {room.Type == GameType::BaccaratDealer, RoomProperty(room.Properties, Key::MinimunBuyIn),
            10LL * RoomProperty(room.Properties, Key::MaximunBuyIn)};
}

std::int32_t& At(Bets& bets, Area area) {
    return bets.at(static_cast<std::size_t>(area));
}

// A third card does not count. Ranks are compared, not points, so two different court cards are no
// pair although both are worth 0.
bool IsPair(const Cards& hand) {
    return hand.size() >= 2 && hand[0].Rank() == hand[1].Rank();
}

} // namespace

int PointsOf(const Cards& hand) {
    int total = 0;
    for (const Card card : hand) {
        const int rank = card.Rank();
        // Apart from the ace, ranks up to 8 are one below their points, and higher ranks give 0.
        // Ranks 4 and 7 make 5 + 8 = 13, which leaves 3.
        total += rank == Card::Ace ? 1 : rank <= 8 ? rank + 1 : 0;
    }
    return total % 10;
}

bool BankerDraws(int bankerPoints, std::optional<Card> playerThird) {
    if (!playerThird)
        return bankerPoints < PlayerStandsFrom;
    // The table goes by the points of the Player's third card. At 5 the Banker draws against a 4
    // but stands against a king, which counts 0. Totals of 7 and more fall to the default and
    // stand.
    const int third = PointsOf({*playerThird});
    switch (bankerPoints) {
    case 0:
    case 1:
    case 2: return true;
    case 3: return third != 8;
    case 4: return third >= 2 && third <= 7;
    case 5: return third >= 4 && third <= 7;
    case 6: return third == 6 || third == 7;
    default: return false;
    }
}

BaccaratTable::BaccaratTable(const TableSetup& setup)
    : FamilyTable(setup, TableController::FamilyOpCodesOf<ToClient, FromClient>(), RulesOf(setup.Room)) {}

void BaccaratTable::DescribeSeat(Guest& guest, int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    Send(guest, ToClient::PLAYER_DETAILS,
         Packets::PlayerDetails{seatNumber, seat.ConnectionId, seat.Bet, seat.Money, false, seat.Name,
                                ReservedSecondsLeft(seat), seat.IsPlaying});
}

void BaccaratTable::DescribeRound(Guest& guest) {
    // The hands are empty from the start of a round until Deal, and a guest who arrives then gets
    // empty strings and zeros.
    const bool showsHands = _isOnGame && !_player.empty();
    Send(guest, ToClient::TABLE_DETAILS,
         Packets::TableDetailPacket{showsHands ? StringOfCards(_player) : QString(),
                                    showsHands ? StringOfCards(_banker) : QString(), showsHands ? PointsOf(_player) : 0,
                                    showsHands ? PointsOf(_banker) : 0});
    Send(guest, ToClient::WINNING_HISTORY, _history.join(u' '));
}

Routine BaccaratTable::PlayRound() {
    // In a dealer room nothing starts until the banker at seat 0 is ready. Elsewhere the condition
    // holds at once.
    co_await WaitUntil([this] { return !Rules.IsDealerRoom || Seats[0].IsReady(); });
    _bets.clear();
    _player.clear();
    _banker.clear();
    // The shoe is replaced between rounds, below 28 cards. A round takes six cards at most, so
    // Draw does not meet an empty shoe halfway through. The history belongs to the shoe and goes
    // with it.
    if (_shoe.size() < CutCard * 2) {
        _shoe.clear();
        for (int deck = 0; deck < DecksInShoe; ++deck)
            std::ranges::copy(NewDeck(), std::back_inserter(_shoe));
        _history.clear();
        _isLastRound = false;
    }
    SetBetting(true);
    PlaceOpponentBets();
    co_await RunTimer(BettingSeconds);
    SetBetting(false);

    Deal();
    co_await Wait(PeekTime);
    DrawThirdCards();
    co_await Wait(DealTime);
    Settle();
    co_await Wait(ResultTime);
    // A packet without amounts sets the totals back to zero before the next round, which may first
    // have to wait for a banker.
    Broadcast(ToClient::ASSIGN_BET_AMOUNT, Packets::TotalBetAmountPacket{});
}

void BaccaratTable::OnGameMessage(int seatNumber, const IncommingMessage& message) {
    switch (message.Op<FromClient>()) {
    case FromClient::SEND_BET_AMOUNT: {
        const auto bet = message.Read<Packets::BetAmountPacket>();
        // The order follows the Area indexes by which At reads the bets. The set replaces the
        // seat's earlier bets instead of adding to them.
        return SetBets(seatNumber, {bet.player, bet.banker, bet.tie, bet.playersPair, bet.bankersPair});
    }
    case FromClient::CLEAR_BET: return SetBets(seatNumber, {});
    case FromClient::SEND_SIDE_BET:
        AcceptSideBet(seatNumber, message.Read<Packets::SideBetPacket>(), ToClient::ASSIGN_SIDE_BET);
        return;
    default: return;
    }
}

/// The client sends bets below the least and takes them off itself when the round starts.
void BaccaratTable::SetBets(int seatNumber, const Bets& bets) {
    const Seat& seat = Seats[seatNumber];
    // A bet that comes too late, or from a seat that may not bet, is dropped without an error. The
    // banker at seat 0 is the other side of every bet and places none.
    if (!_isBetting || !seat.IsReady() || (Rules.IsDealerRoom && seatNumber == 0))
        return;
    // The limit holds for each area by itself: with a maximum of 1,000, a seat may have 1,000 on
    // Player and 1,000 on Tie.
    const std::int32_t maxBet = Property(Key::MaximunBuyIn);
    Require(std::ranges::all_of(bets, [maxBet](std::int32_t bet) { return bet >= 0 && bet <= maxBet; }),
            "A bet is outside the room's limits.");
    // At needs a Bets that it may change, and the parameter is const.
    Bets copy = bets;
    Require(At(copy, Area::Player) == 0 || At(copy, Area::Banker) == 0, "Player and Banker at once.");
    // The sum starts from a 64-bit zero because five 32-bit bets can exceed 32 bits.
    Require(std::accumulate(bets.begin(), bets.end(), std::int64_t{0}) <= seat.Money, "More than the seat holds.");
    _bets[seatNumber] = bets;
    AnnounceTotals();
}

void BaccaratTable::PlaceOpponentBets() {
    const std::int32_t minBet = Property(Key::MinimunBuyIn);
    // The banker's seat is passed over in a dealer room, as in SetBets.
    for (int seatNumber = Rules.IsDealerRoom ? 1 : 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        if (!Seats[seatNumber].IsOpponent() || !Seats[seatNumber].IsReady() || Chance(0.2))
            continue;
        Bets bets{};
        At(bets, Chance(0.5) ? Area::Player : Area::Banker) = minBet * RandomInt(1, 5);
        if (Chance(0.2))
            At(bets, Area::Tie) = minBet;
        if (Chance(0.1))
            At(bets, Chance(0.5) ? Area::PlayersPair : Area::BankersPair) = minBet;
        _bets[seatNumber] = bets;
    }
    AnnounceTotals();
}

void BaccaratTable::AnnounceTotals() {
    Packets::TotalBetAmountPacket totals;
    for (Bets& bets : _bets | std::views::values) {
        // Bets on the two pairs are not part of the announced totals.
        totals.player += At(bets, Area::Player);
        totals.banker += At(bets, Area::Banker);
        totals.tie += At(bets, Area::Tie);
    }
    Broadcast(ToClient::ASSIGN_BET_AMOUNT, totals);
}

Card BaccaratTable::Draw() {
    const Card card = _shoe.back();
    _shoe.pop_back();
    return card;
}

/// Each bettor peeks at the hand of the side that the bet is on.
void BaccaratTable::Deal() {
    const std::int32_t minBet = Property(Key::MinimunBuyIn);
    // Each area is cut by itself: with a least bet of 50, a seat with 100 on Player and 20 on Tie
    // keeps the 100 and loses the Tie bet.
    for (Bets& bets : _bets | std::views::values) {
        for (std::int32_t& bet : bets)
            bet = bet < minBet ? 0 : bet;
    }
    // This has to follow the cut. A seat left with nothing takes no part: it gets no cards to peek
    // at and Settle works out no gain for it.
    std::erase_if(_bets, [](const auto& entry) {
        return std::ranges::all_of(entry.second, [](std::int32_t bet) { return bet == 0; });
    });
    _player = {Draw(), Draw()};
    _banker = {Draw(), Draw()};
    DealIn();
    for (auto& [seatNumber, bets] : _bets) {
        Seats[seatNumber].Bet = static_cast<std::int32_t>(std::accumulate(bets.begin(), bets.end(), std::int64_t{0}));
        // A bet on the Banker's pair is enough to show the Banker's hand, even beside a bet on
        // Player. A bet on Tie alone shows the Player's.
        const bool onBanker = At(bets, Area::Banker) > 0 || At(bets, Area::BankersPair) > 0;
        SendTo(seatNumber, ToClient::DISTRIBUTE_CARDS, StringOfCards(onBanker ? _banker : _player));
    }
    Broadcast(ToClient::START_GAME);
    Broadcast(ToClient::DISTRIBUTE_PLAYER_CARDS, StringOfCards(_player));
    Broadcast(ToClient::DISTRIBUTE_BANKER_CARDS, StringOfCards(_banker));
    Broadcast(ToClient::DISTRIBUTE_CARDS_ANIMATION);
    Broadcast(ToClient::ASSIGN_CARD_POINT, Packets::DoubleInt32Packet{PointsOf(_player), PointsOf(_banker)});
    // This is the limit at which PlayRound replaces the shoe. Cards only leave it in between, so
    // the round after this message starts a new one.
    if (!_isLastRound && _shoe.size() < CutCard * 2) {
        _isLastRound = true;
        Broadcast(ToClient::LAST_ROUND);
    }
}

void BaccaratTable::DrawThirdCards() {
    // Eight or nine on either side ends the drawing for both.
    if (PointsOf(_player) >= Natural || PointsOf(_banker) >= Natural)
        return;
    std::optional<Card> playerThird;
    // The Player goes first because BankerDraws needs the card drawn here, or null if the Player
    // stands on 6 or 7.
    if (PointsOf(_player) < PlayerStandsFrom) {
        playerThird = Draw();
        _player.push_back(*playerThird);
        Broadcast(ToClient::DISTRIBUTE_PLAYER_CARDS, StringOfCards(_player));
    }
    const bool bankerDraws = BankerDraws(PointsOf(_banker), playerThird);
    if (bankerDraws) {
        _banker.push_back(Draw());
        Broadcast(ToClient::DISTRIBUTE_BANKER_CARDS, StringOfCards(_banker));
    }
    // When both sides stand, the cards and points already sent still hold.
    if (!playerThird && !bankerDraws)
        return;
    Broadcast(ToClient::DISTRIBUTE_CARDS_ANIMATION);
    Broadcast(ToClient::ASSIGN_CARD_POINT, Packets::DoubleInt32Packet{PointsOf(_player), PointsOf(_banker)});
}

/// "PP" and "BP" are a side's win with a pair in its first two cards.
QString BaccaratTable::Result() const {
    const int player = PointsOf(_player);
    const int banker = PointsOf(_banker);
    if (player == banker)
        return "T";
    // Settle reads the winner from the first letter, so both forms with a pair must keep it. A
    // pair in a tied round does not show in the result, but Settle pays it from the hands.
    if (player > banker)
        return IsPair(_player) ? "PP" : "P";
    return IsPair(_banker) ? "BP" : "B";
}

void BaccaratTable::Settle() {
    const QString result = Result();
    Broadcast(ToClient::WINNING_CARD, result);
    const bool isTie = result == "T";
    const bool playerWins = result.startsWith(u'P');
    std::map<int, Decimal> gains;
    for (auto& [seatNumber, bets] : _bets) {
        Decimal gain;
        const auto stake = [&](Area area) { return Decimal(At(bets, area)); };
        // In a tie the bets on Player and Banker neither gain nor lose. Otherwise, 100 on Banker
        // and 10 on Tie bring 95 - 10 = 85 when the Banker wins.
        if (!isTie) {
            gain += playerWins ? stake(Area::Player) : -stake(Area::Player);
            gain += playerWins ? -stake(Area::Banker) : stake(Area::Banker) * 95 / 100;
        }
        gain += isTie ? stake(Area::Tie) * 8 : -stake(Area::Tie);
        gain += IsPair(_player) ? stake(Area::PlayersPair) * 11 : -stake(Area::PlayersPair);
        gain += IsPair(_banker) ? stake(Area::BankersPair) * 11 : -stake(Area::BankersPair);
        gains[seatNumber] = gain;
    }
    for (auto& [seatNumber, gain] : gains) {
        if (Rules.IsDealerRoom) {
            // What Pay reports as paid replaces the computed gain, so the results sent below match
            // the money that moved.
            const Decimal paid = gain >= 0 ? Pay(0, seatNumber, gain) : -Pay(seatNumber, 0, -gain);
            // This may add seat 0 to the map during the loop. std::map keeps its iterators valid,
            // and key 0 sorts before the seats being visited, so the banker's own entry is not
            // settled as a bet.
            gains[0] -= paid;
            gain = paid;
        } else {
            // A seat loses no more than it holds: with 60 left, a loss of 100 becomes 60.
            gain = std::max(gain, -Seats[seatNumber].Money);
            Seats[seatNumber].Money += gain;
        }
    }
    for (const auto& [seatNumber, gain] : gains)
        Broadcast(ToClient::SCORING_RESULT, Packets::ScoringResultPacket{seatNumber, gain});
    _history.append(result);
    Broadcast(ToClient::WINNING_HISTORY, _history.join(u' '));
    // A side bet goes to the seat that won more in the round, for the least bet.
    const auto margin = [this, &gains](SeatPair seats) -> std::optional<int> {
        if (!Seats[seats.first].IsPlaying || !Seats[seats.second].IsPlaying)
            return std::nullopt;
        // Indexing gives a playing seat without bets a gain of 0. The results have been sent by
        // now, so the entries added here are not announced.
        const Decimal lead = gains[seats.first] - gains[seats.second];
        if (lead == 0)
            return std::nullopt;
        return lead > 0 ? 1 : -1;
    };
    SettleSideBets(Property(Key::MinimunBuyIn), margin, ToClient::SIDE_BET_RESULT);
    // Money is announced last so that it includes the side bets.
    AnnounceMoney();
}

void AddBaccaratGames(GameRegistry& games) {
    // Both games use one table class; RulesOf tells them apart by the room's type.
    games[GameType::Baccarat] = {[](const QString& agent) { return BaccaratRooms(agent, false); },
                                 MakeTable<BaccaratTable>};
    games[GameType::BaccaratDealer] = {[](const QString& agent) { return BaccaratRooms(agent, true); },
                                       MakeTable<BaccaratTable>};
}

} // namespace Nimbra::StandIn
