/*
 * Runs a table where each betting seat plays two cards and five shared ones against the dealer at
 * seat 0. PlayRound leads through a round: it opens the betting, lets the opponents bet, deals,
 * waits for the players to look at their cards, then shows the hands and settles. Messages from
 * players arrive in between and only change bets, bonus orders and the set of those ready to show,
 * which the round reads at its next step. The hands, the community cards and the shown seats stay
 * until the next round begins, so that a newcomer can be told what lies on the table. No chips
 * move before Settle, where payments go through Pay and are limited by what the payer holds.
 */
#include "standin/tablecontroller/PokerDealerTable.h"

#include "framework/ui/Extensions.h"
#include "games/baccarat/pokerdealer/OpCodes.h"
#include "games/baccarat/pokerdealer/PokerDealerSequencedPacket.h"
#include "standin/tablecontroller/Combinations.h"
#include "standin/tablecontroller/Presets.h"

namespace Nimbra::StandIn {
namespace {

namespace Packets = PokerDealerSequencedPacket;
namespace Key = PokerDealerGame::RoomPropertiesKey;
using TableController::Card;
using TableController::Cards;
using FromClient = PokerDealer::ClientToServerOpCode;
using ToClient = PokerDealer::ServerToClientOpCode;
using Extensions::ToStringWithCommas;

constexpr int BettingSeconds = 10;
// Per card. It sets both the pace told to the clients and the time PlayRound waits, so the two
// stay in step.
constexpr std::int32_t DealDelayThousandths = 250;
/// The client lays the fifth community card 1.45 s after the last closed card, and shows the peek 1 s later, for 9 s.
constexpr Seconds CommunityTime = 1.45s;
constexpr Seconds PeekOpens = 1s;
// Counted from the end of the dealing: 1 s until the peek opens and 9 s of peeking make 10 s.
constexpr Seconds PeekTime = PeekOpens + 9s;
constexpr Seconds ResultTime = 6.5s;

/// By `HandRank`.
constexpr std::array RankKeys{
    "",       "^high_card",  "^one_pair",       "^two_pair",       "^three_of_a_kind", "^straight",
    "^flush", "^full_house", "^four_of_a_kind", "^straight_flush", "^royal_flush"};

// A dealer must hold eight times the largest bet: with a limit of 10,000 that is 80,000.
// PokerDealerRooms advertises the same figure, so the factor must be changed in both places.
TableController::RoomRules RulesOf(const RoomInfo& room) {
    return {true, RoomProperty(room.Properties, Key::MinimunBuyIn),
            8LL * RoomProperty(room.Properties, Key::MaximunBuyIn)};
}

std::vector<RoomPreset> PokerDealerRooms(const QString& agent) {
    // Each row holds the least and largest bet, then the least and largest bonus price. An agent
    // that is not listed makes at() throw.
    const std::map<QString, std::vector<std::array<std::int32_t, 4>>> byAgent{
        {"global", {{1000, 10'000, 1000, 10'000}, {5000, 50'000, 5000, 50'000}, {10'000, 100'000, 10'000, 100'000}}},
        {"casual", {{10, 100, 10, 100}, {50, 500, 50, 500}, {100, 1000, 100, 1000}}},
        {"usd", {{1, 10, 1, 10}, {5, 50, 5, 50}, {10, 100, 10, 100}}}};
    constexpr std::array Names{"Small", "Medium", "Large"};
    std::vector<RoomPreset> rooms;
    for (const auto& [minBet, maxBet, minBonus, maxBonus] : byAgent.at(agent)) {
        // The number of rooms built so far serves as the level, from 0, while the rank starts at
        // 1. A fourth row would need a fourth name, or Names.at throws.
        const auto level = rooms.size();
        RoomPreset room{.SettingName = Names.at(level),
                        .Rank = static_cast<std::int32_t>(level) + 1,
                        .SeatCount = 7,
                        .OpponentCount = 4,
                        .MinimumBuyIn = minBet,
                        .DealerMinimumBuyIn = maxBet * 8LL};
        // RulesOf, SetBet, BuyBonus and the opponents' bets read their limits from these strings,
        // not from the fields above.
        room.Properties = {
            {Key::MinimunBuyIn, QString::number(minBet)},        {Key::MaximunBuyIn, QString::number(maxBet)},
            {Key::Dealer_, QString::number(maxBet * 8LL)},       {Key::RoomRank, QString::number(room.Rank)},
            {Key::MinimumBonusPrice, QString::number(minBonus)}, {Key::MaximumBonusPrice, QString::number(maxBonus)}};
        room.QuickSeatTexts = {ToStringWithCommas(minBet), ToStringWithCommas(maxBet),
                               ToStringWithCommas(maxBet * 8LL)};
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace

std::pair<std::int32_t, int> BonusOf(const Cards& two) {
    // Keeps the indexing below within bounds.
    if (two.size() != 2)
        return {0, 0};
    const int high = std::max(two[0].Rank(), two[1].Rank());
    const int low = std::min(two[0].Rank(), two[1].Rank());
    const bool suited = two[0].Suit() == two[1].Suit();
    // Aces come first, because the general test for pairs at the end would accept them too, at
    // lower odds.
    if (high == Card::Ace && low == Card::Ace)
        return {1, 30};
    // An ace with the rank just below it gives code 4 at 25 to 1 when suited, otherwise code 2 at
    // 15 to 1.
    if (high == Card::Ace && low == Card::Ace - 1)
        return {suited ? 4 : 2, suited ? 25 : 15};
    if (high == Card::Ace && (low == Card::Ace - 2 || low == Card::Ace - 3))
        return {suited ? 5 : 3, suited ? 20 : 5};
    // All other pairs: a Rank() of 9 or more pays 10 under code 6, a lower one 5 under code 7.
    if (high == low)
        return {high >= 9 ? 6 : 7, high >= 9 ? 10 : 5};
    return {0, 0};
}

PokerDealerTable::PokerDealerTable(const TableSetup& setup)
    : FamilyTable(setup, TableController::FamilyOpCodesOf<ToClient, FromClient>(), RulesOf(setup.Room)) {}

void PokerDealerTable::DescribeRoom(Guest& guest) {
    Send(guest, ToClient::ROOM_DETAILS,
         Packets::RoomDetailPacket{ConnectionIdOf(guest), _isBetting, _isOnGame, _gameId});
}

void PokerDealerTable::DescribeSeat(Guest& guest, int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    // The last value tells whether cards lie before the seat. Playing alone does not prove it,
    // since DealIn also marks seats that have not bet, and Deal gives them no hand.
    Packets::PlayerDetails details{seatNumber,
                                   seat.ConnectionId,
                                   seat.Bet,
                                   seat.Money,
                                   false,
                                   seat.Name,
                                   ReservedSecondsLeft(seat),
                                   seat.IsPlaying && _hands.contains(seatNumber)};
    // The cards and their rank are filled in only after ShowHands, so somebody who joins during
    // the peek does not learn them early. The at() below cannot fail: _shown is filled from
    // _hands, and both are cleared together.
    if (_shown.contains(seatNumber)) {
        details.playerCards = StringOfCards(_hands.at(seatNumber));
        Cards seven = _hands.at(seatNumber);
        std::ranges::copy(_community, std::back_inserter(seven));
        details.handRank = RankKeys.at(static_cast<std::size_t>(BestFive(seven).handRank));
    }
    Send(guest, ToClient::PLAYER_DETAILS, details);
}

void PokerDealerTable::DescribeRound(Guest& guest) {
    // Both tests are needed, as the community cards stay in place after the round until the next
    // one clears them.
    if (_isOnGame && !_community.empty())
        Send(guest, ToClient::SHOW_COMMUNITY_CARDS, StringOfCards(_community));
}

Routine PokerDealerTable::PlayRound() {
    // A dealer whose seat is reserved holds up the round. The old hands are cleared only after
    // this wait, so the last result can still be described meanwhile. The bonuses are not cleared
    // at all.
    co_await WaitUntil([this] { return Seats[0].IsReady(); });
    _hands.clear();
    _community.clear();
    _shown.clear();
    _readyToShow.clear();
    ++_gameId;
    Broadcast(ToClient::ASSIGN_GAME_ID, Int32Packet{_gameId});
    SetBetting(true);
    // Must come after the betting is open, because SetBet ignores bets at any other time.
    PlaceOpponentBets();
    co_await RunTimer(BettingSeconds);
    SetBetting(false);
    // Without a bet nothing is dealt. A bonus order alone does not start a deal.
    if (std::ranges::none_of(Seats, [](const Seat& seat) { return seat.Bet > 0; }))
        co_return;

    Deal();
    // Not before the board is laid and the peek could open, even with nobody at the table to peek; then until every
    // player at the table has shown, or the peek is over.
    const Seconds dealing =
        Seconds(2.0 * static_cast<double>(_hands.size()) * DealDelayThousandths / 1000) + CommunityTime;
    const Seconds peekEnds = GetClock().Now() + dealing + PeekTime;
    co_await Wait(dealing + PeekOpens);
    // The occupant is looked up at every check, so a player who leaves during the peek no longer
    // holds up the others. With opponents only, the wait ends at once.
    co_await WaitUntil([this, peekEnds] {
        const bool haveAllShown = std::ranges::all_of(_hands, [this](const auto& hand) {
            return !Seats[hand.first].Occupant || _readyToShow.contains(hand.first);
        });
        return haveAllShown || GetClock().Now() > peekEnds;
    });
    ShowHands();
    Settle();
    co_await Wait(ResultTime);
}

void PokerDealerTable::OnGameMessage(int seatNumber, const IncommingMessage& message) {
    // The seat number comes from the table and not from the message, so a player acts only for
    // their own seat. Unknown messages are ignored.
    switch (message.Op<FromClient>()) {
    case FromClient::SEND_BET_AMOUNT: return SetBet(seatNumber, message.Read<Packets::Int32StringPacket>().value1);
    case FromClient::CLEAR_BET: return SetBet(seatNumber, 0);
    case FromClient::REQUEST_BUY_BONUS: return BuyBonus(seatNumber, message.AsInt());
    case FromClient::REQUEST_CANCEL_BONUS: _bonuses.erase(seatNumber); return;
    case FromClient::SHOW_CARDS: _readyToShow.insert(seatNumber); return;
    // The game has no message that reports a side bet, so it is only seen in the money.
    case FromClient::SEND_SIDE_BET:
        AcceptSideBet(seatNumber, message.Read<CommonSequencedPacket::SideBetPacket>(), std::nullopt);
        return;
    default: return;
    }
}

// Replaces the bet rather than adding to it: 100 and then 200 makes 200. The chips stay in the
// seat's money until Settle. A bet at the wrong time, from the dealer or from a reserved seat, is
// dropped silently, while a wrong amount fails a Require. Zero passes both checks, and so clears
// the bet.
void PokerDealerTable::SetBet(int seatNumber, std::int32_t amount) {
    if (!_isBetting || seatNumber == 0 || !Seats[seatNumber].IsReady())
        return;
    Require(amount == 0 || (amount >= Property(Key::MinimunBuyIn) && amount <= Property(Key::MaximunBuyIn)),
            "The bet is outside the room's limits.");
    Require(amount <= Seats[seatNumber].Money, "More than the seat holds.");
    Seats[seatNumber].Bet = amount;
    Broadcast(ToClient::ASSIGN_BET_AMOUNT, Packets::DoubleInt32Packet{seatNumber, amount});
}

/// The bonus is a standing order: it holds for every round until it is cancelled.
void PokerDealerTable::BuyBonus(int seatNumber, std::int32_t price) {
    if (seatNumber == 0)
        return;
    // A refusal answers with a text and price 0, but leaves an earlier order of the seat as it
    // was.
    if (price < Property(Key::MinimumBonusPrice) || price > Property(Key::MaximumBonusPrice)) {
        SendTo(seatNumber, ToClient::ASSIGN_BONUS_DETAIL, Packets::BonusDetailPacket{"^no_buy_bonus", 0});
    } else if (Seats[seatNumber].Money < price) {
        SendTo(seatNumber, ToClient::ASSIGN_BONUS_DETAIL, Packets::BonusDetailPacket{"^not_enough_chips_bonus", 0});
    } else {
        // The price is only noted here. Settle takes it if the cards miss the bonus.
        _bonuses[seatNumber] = price;
        SendTo(seatNumber, ToClient::ASSIGN_BONUS_DETAIL, Packets::BonusDetailPacket{"^buy_bonus", price});
    }
}

void PokerDealerTable::PlaceOpponentBets() {
    const std::int32_t minBet = Property(Key::MinimunBuyIn);
    for (int seatNumber = 1; seatNumber < std::ssize(Seats); ++seatNumber) {
        // Chance leaves out about one opponent in five, to vary the table.
        if (!Seats[seatNumber].IsOpponent() || !Seats[seatNumber].IsReady() || !Chance(0.8))
            continue;
        // An opponent that has lost much sits the round out rather than bet what it does not hold.
        if (const std::int32_t bet = minBet * RandomInt(1, 4); bet <= Seats[seatNumber].Money)
            SetBet(seatNumber, bet);
    }
}

/// The dealer and every seat that bet get two cards; DISTRIBUTE_CARDS comes before START_GAME.
void PokerDealerTable::Deal() {
    Cards deck = NewDeck();
    for (const int seatNumber : DealIn()) {
        // Seat 0 has no bet but needs a hand, because Settle measures every other hand against it.
        if (seatNumber != 0 && Seats[seatNumber].Bet <= 0)
            continue;
        // Cards are taken from the end of the deck and cut off at once, so none can be dealt
        // twice.
        _hands[seatNumber] = {deck.back(), deck[deck.size() - 2]};
        deck.resize(deck.size() - 2);
        SendTo(seatNumber, ToClient::DISTRIBUTE_CARDS, StringOfCards(_hands[seatNumber]));
    }
    // Taken after all the hands are gone, from what is left. Seven seats use 14 cards and the
    // board 5, 19 in all.
    _community.assign(deck.end() - 5, deck.end());
    Broadcast(ToClient::START_GAME);
    Broadcast(ToClient::DISTRIBUTE_COMMUNITY_CARDS, StringOfCards(_community));
    // The conversion to Decimal comes before the division; 250 / 1000 in whole numbers would give
    // 0 instead of 0.25.
    Broadcast(ToClient::DISTRIBUTE_CARDS_ANIMATION, Decimal(DealDelayThousandths) / 1000);
}

void PokerDealerTable::ShowHands() {
    for (const auto& [seatNumber, hand] : _hands) {
        Cards seven = hand;
        std::ranges::copy(_community, std::back_inserter(seven));
        const Capsa::HandValue best = BestFive(seven);
        // Only the player concerned is told of the bonus, and no chips move yet. Both conditions
        // are the ones Settle pays on.
        if (_bonuses.contains(seatNumber) && BonusOf(hand).first > 0)
            SendTo(seatNumber, ToClient::WIN_BONUS, Int32Packet{BonusOf(hand).first});
        // From here on DescribeSeat reveals this hand to newcomers.
        _shown.insert(seatNumber);
        Broadcast(ToClient::SHOW_CARDS,
                  Packets::ShowCardsPacket{
                      seatNumber, StringOfCards(hand), RankKeys.at(static_cast<std::size_t>(best.handRank)), {}});
    }
}

void PokerDealerTable::Settle() {
    Cards dealerSeven = _hands.at(0);
    std::ranges::copy(_community, std::back_inserter(dealerSeven));
    const Capsa::HandValue dealer = BestFive(dealerSeven);
    Decimal dealerGain;
    // The map runs from the lowest seat up, so a dealer short of chips pays the lower seats first,
    // and the later ones get what remains.
    for (const auto& [seatNumber, hand] : _hands) {
        if (seatNumber == 0)
            continue;
        Cards seven = hand;
        std::ranges::copy(_community, std::back_inserter(seven));
        const Capsa::HandValue mine = BestFive(seven);
        // Seen from the seat, and made of what Pay really moved. On a tie neither hand beats the
        // other, and the bet adds nothing.
        Decimal gain;
        const std::int32_t bet = Seats[seatNumber].Bet;
        if (mine.Beats(dealer))
            gain = Pay(0, seatNumber, bet);
        else if (dealer.Beats(mine))
            gain = -Pay(seatNumber, 0, bet);
        if (const auto bonus = _bonuses.find(seatNumber); bonus != _bonuses.end()) {
            const auto [code, odds] = BonusOf(hand);
            // Settled apart from the bet, even on a tie. A bet of 100 won with a bonus of 10 at 25
            // to 1 gives 100 + 250 = 350; lost without a bonus hand it gives -100 - 10 = -110. The
            // dealer's sum changes by the opposite amount.
            gain += code > 0 ? Pay(0, seatNumber, bonus->second * odds) : -Pay(seatNumber, 0, bonus->second);
        }
        dealerGain -= gain;
        Broadcast(ToClient::SCORING_RESULT, Packets::ScoringResultPacket{seatNumber, gain});
    }
    Broadcast(ToClient::SCORING_RESULT, Packets::ScoringResultPacket{0, dealerGain});
    // A side bet goes to the better five of seven, for the least bet.
    const auto margin = [this](SeatPair seats) -> std::optional<int> {
        // A side bet with a seat that got no cards is decided for neither side.
        if (!_hands.contains(seats.first) || !_hands.contains(seats.second))
            return std::nullopt;
        const auto best = [this](int seatNumber) {
            Cards seven = _hands.at(seatNumber);
            std::ranges::copy(_community, std::back_inserter(seven));
            return BestFive(seven);
        };
        const Capsa::HandValue first = best(seats.first);
        const Capsa::HandValue second = best(seats.second);
        // Only the sign counts here, not how much better the hand is.
        if (first.Beats(second))
            return 1;
        if (second.Beats(first))
            return -1;
        return std::nullopt;
    };
    SettleSideBets(Property(Key::MinimunBuyIn), margin, std::nullopt);
    // Comes last, so that the money sent includes the side bets, for which no result message is
    // sent.
    AnnounceMoney();
}

void AddPokerDealerGame(GameRegistry& games) {
    games[GameType::PokerDealer] = {PokerDealerRooms, MakeTable<PokerDealerTable>};
}

} // namespace Nimbra::StandIn
