/*
 * Runs a round of Capsa, in a player room or a dealer room, as one coroutine that goes through
 * betting, arranging, showing and settling. Deal fills _hands with a playable arrangement for each
 * seat dealt in, and Submit replaces it while _isArranging holds. ShowHands ends that phase, and
 * from then on the shoots, stakes and side bets are all worked out from Margin. Client messages
 * arrive between the coroutine's steps, so SetBet and Submit check the phase themselves and drop
 * what comes too late.
 */
#include "standin/tablecontroller/CapsaTable.h"

#include "games/capsa/protocol/OpCodes.h"
#include "games/capsa/rules/RoomLimits.h"
#include "standin/tablecontroller/Combinations.h"
#include "standin/tablecontroller/Presets.h"

namespace Nimbra::StandIn {
namespace {

namespace Packets = CommonSequencedPacket;
using Capsa::Cards;
using Capsa::HandValue;
using FromClient = ClientToServerOpCode;
using ToClient = ServerToClientOpCode;

constexpr int BettingSeconds = 8;
constexpr int ArrangingSeconds = 60;
constexpr int AllThree = 3;
constexpr int StakesPerSideBet = 5;

/// By `HandRank`.
constexpr std::array RankKeys{
    "",       "^high_card",  "^one_pair",       "^two_pair",       "^three_of_a_kind", "^straight",
    "^flush", "^full_house", "^four_of_a_kind", "^straight_flush", "^royal_flush"};

TableController::RoomRules RulesOf(const RoomInfo& room) {
    return {room.Type == GameType::CapsaDealer, room.MinimumBuyIn, room.DealerMinimumBuyIn};
}

/// Takes the best five cards out of `cards`.
Cards TakeBestFive(Cards& cards) {
    const HandValue best = BestFive(cards);
    // The binary search needs highlightCard in ascending order. Removing the five here is what
    // lets a second call find the best of the rest.
    std::erase_if(cards, [&](Capsa::Card card) { return std::ranges::binary_search(best.highlightCard, card); });
    return best.highlightCard;
}

} // namespace

// Thirteen cards give five for the back, the best five of the remaining eight for the middle, and
// the last three for the front. The rows are read by position, so the parts must be joined in this
// order.
Cards ArrangeGreedily(Cards cards) {
    Cards arrangement = TakeBestFive(cards);
    std::ranges::copy(TakeBestFive(cards), std::back_inserter(arrangement));
    std::ranges::copy(cards, std::back_inserter(arrangement));
    return arrangement;
}

CapsaTable::CapsaTable(const TableSetup& setup)
    : FamilyTable(setup, TableController::FamilyOpCodesOf<ToClient, FromClient>(), RulesOf(setup.Room)) {}

void CapsaTable::DescribeSeat(Guest& guest, int seatNumber) {
    const Seat& seat = Seats[seatNumber];
    // Deal makes an entry in _hands for each seat it marks as playing, so the lookup below,
    // reached only when this is true, finds one.
    const bool hasClosedCards = _isArranging && seat.IsPlaying;
    Send(guest, ToClient::PLAYER_DETAILS,
         Packets::PlayerDetails{seatNumber, seat.ConnectionId, seat.Bet, seat.Money,
                                hasClosedCards && _hands.at(seatNumber).IsSubmitted, seat.Name,
                                ReservedSecondsLeft(seat), seat.IsPlaying, hasClosedCards});
}

Routine CapsaTable::PlayRound() {
    // Seat 0 is the dealer, and without one there is nobody to bet against.
    co_await WaitUntil([this] { return !Rules.IsDealerRoom || Seats[0].IsReady(); });
    SetBetting(true);
    // Opponents bet as soon as betting opens. The second call, after the timer, bets for players
    // who have not, and must come before betting closes because SetBet ignores bets after that.
    PlaceMissingBets(true);
    co_await RunTimer(BettingSeconds);
    PlaceMissingBets(false);
    SetBetting(false);

    Deal();
    const std::function<bool()> haveAllSubmitted = [this] { return HaveAllSubmitted(); };
    co_await RunTimer(ArrangingSeconds, haveAllSubmitted);
    ShowHands();
    co_await Wait(4s);
    if (ShowShoots())
        co_await Wait(2.2s);
    // Pay takes no more than a seat has left, so settling the main stakes first gives them
    // precedence over side bets.
    Settle();
    if (SettleSideBets())
        co_await Wait(2s);
    // Settling changes the seats' money without sending the new totals, which go out here.
    AnnounceMoney();
    co_await Wait(4s);
}

void CapsaTable::OnGameMessage(int seatNumber, const IncommingMessage& message) {
    switch (message.Op<FromClient>()) {
    case FromClient::SEND_BET_AMOUNT: return SetBet(seatNumber, message.Read<Packets::Int32StringPacket>().value1);
    case FromClient::CLEAR_BET: return SetBet(seatNumber, 0);
    case FromClient::SEND_SIDE_BET: return AddSideBet(seatNumber, message.Read<Packets::SideBetPacket>());
    case FromClient::SUBMIT_CARDS: {
        const Cards cards = ReadCards(message.Read<Packets::DoubleStringPacket>().value2, Capsa::ThirteenCards);
        Require(Capsa::HandEvaluator::CardInOrder(cards), "The hands are not in order.");
        return Submit(seatNumber, cards);
    }
    default: return;
    }
}

void CapsaTable::SetBet(int seatNumber, std::int32_t amount) {
    if (!_isBetting || !Rules.IsDealerRoom || seatNumber == 0 || !Seats[seatNumber].IsReady())
        return;
    namespace Key = CapsaGame::Dealer::RoomPropertiesKey;
    // Zero clears a bet and so is exempt from the limits. No money moves here: the bet is only
    // noted, and Settle pays it.
    Require(amount == 0 || (amount >= Property(Key::MinimunBuyIn) && amount <= Property(Key::MaximunBuyIn)),
            "The bet is outside the room's limits.");
    Seats[seatNumber].Bet = amount;
    Broadcast(ToClient::ASSIGN_BET_AMOUNT, Packets::DoubleInt32Packet{seatNumber, amount});
}

/// The client lays out cards for every ready seat, so a player who has not bet plays for the least.
void CapsaTable::PlaceMissingBets(bool isOpponentsOnly) {
    if (!Rules.IsDealerRoom)
        return;
    const std::int32_t minBet = Property(CapsaGame::Dealer::RoomPropertiesKey::MinimunBuyIn);
    for (int seatNumber = 1; seatNumber < std::ssize(Seats); ++seatNumber) {
        const Seat& seat = Seats[seatNumber];
        // With a minimum of 100 an opponent bets a multiple of it, up to 500, so the room's
        // maximum must allow five times its minimum. Seats that are not ready are passed over by
        // SetBet.
        if (seat.Bet == 0 && (seat.IsOpponent() || !isOpponentsOnly))
            SetBet(seatNumber, seat.IsOpponent() ? minBet * RandomInt(1, 5) : minBet);
    }
}

/// Every challenge of an opponent is accepted.
void CapsaTable::AddSideBet(int seatNumber, const Packets::SideBetPacket& challenge) {
    if (std::ranges::count(Capsa::OpponentsOf(seatNumber, Rules.IsDealerRoom), challenge.seatNumber2) > 0)
        AcceptSideBet(seatNumber, challenge, ToClient::ASSIGN_SIDE_BET);
}

void CapsaTable::Deal() {
    const Cards deck = NewDeck();
    _hands.clear();
    _isArranging = true;
    for (const int seatNumber : DealIn()) {
        // The number of hands already stored gives the offset, so it must be read before this
        // seat's entry is added: the first seat takes cards 0 to 12, the second 13 to 25.
        const auto dealt = std::span(deck).subspan(_hands.size() * Capsa::CardCount, Capsa::CardCount);
        _hands[seatNumber] = {ArrangeGreedily({dealt.begin(), dealt.end()})};
        SendTo(seatNumber, ToClient::DISTRIBUTE_CARDS, StringOfCards(dealt));
    }
    Broadcast(ToClient::START_GAME);
    // Not awaited, so PlayRound can start the timer while the opponents think.
    LetOpponentsThink();
}

Routine CapsaTable::LetOpponentsThink() {
    co_await Wait(2s);
    // ShowHands clears the flag, and the waits after it are longer than those here, so this loop
    // ends before the next Deal sets the flag again.
    while (_isArranging) {
        for (const auto& [seatNumber, hand] : _hands) {
            // At 0.4 a second, about 8 in 100 opponents still hold back after five tries. Submit
            // overwrites an existing entry and adds none, so the iteration stays valid.
            if (Seats[seatNumber].IsOpponent() && !hand.IsSubmitted && Chance(0.4))
                Submit(seatNumber, hand.Cards);
        }
        co_await Wait(1s);
    }
}

void CapsaTable::Submit(int seatNumber, const Cards& arrangement) {
    if (!_isArranging || !_hands.contains(seatNumber))
        return;
    // The order is free but the cards must be exactly those dealt, which also catches duplicates.
    // A later submission may replace an earlier one until the phase ends.
    Require(std::ranges::is_permutation(arrangement, _hands[seatNumber].Cards), "These cards were not dealt.");
    // The new Hand copies the cards before it replaces the entry, so the arrangement may refer to
    // that entry's own cards, as it does for opponents.
    _hands[seatNumber] = {arrangement, true};
    Broadcast(ToClient::SUBMITTED_CARDS, Packets::ByteBooleanPacket{static_cast<std::uint8_t>(seatNumber), true});
}

bool CapsaTable::HaveAllSubmitted() const {
    return std::ranges::all_of(_hands, [](const auto& entry) { return entry.second.IsSubmitted; });
}

void CapsaTable::ShowHands() {
    _isArranging = false;
    for (const auto& [seatNumber, hand] : _hands) {
        // Whoever let the time run out plays the arrangement made at the deal, and EndRound then
        // asks a player whether to continue.
        Seats[seatNumber].HasIdled = !hand.IsSubmitted;
        QStringList keys;
        for (const Capsa::Row& row : Capsa::Rows)
            keys.append(RankKeys.at(static_cast<std::size_t>(HandValue(row.Of(hand.Cards)).handRank)));
        Broadcast(ToClient::ASSIGN_CARD_DETAILS,
                  Packets::Int32DoubleStringPacket{seatNumber, StringOfCards(hand.Cards), keys.join(u',')});
    }
    Broadcast(ToClient::OPEN_CARD);
}

int CapsaTable::Margin(Pair seats) const {
    int margin = 0;
    for (const Capsa::Row& row : Capsa::Rows) {
        const HandValue first(row.Of(_hands.at(seats.first).Cards));
        // A row that neither wins counts against the first seat, whichever seat that is. Two rows
        // won and one level therefore give 1, not 3, and are no shoot.
        margin += first.Beats(HandValue(row.Of(_hands.at(seats.second).Cards))) ? 1 : -1;
    }
    return margin;
}

/// Each with its winner first.
std::vector<CapsaTable::Pair> CapsaTable::Matches() const {
    std::vector<Pair> matches;
    for (const int first : _hands | std::views::keys) {
        for (const int second : _hands | std::views::keys) {
            // Both orders of a pair are tried, and a positive margin keeps the one with the winner
            // first. In a dealer room only pairs with seat 0 meet.
            const bool doMeet = first != second && (!Rules.IsDealerRoom || first == 0 || second == 0);
            if (doMeet && Margin({first, second}) > 0)
                matches.emplace_back(first, second);
        }
    }
    return matches;
}

bool CapsaTable::ShowShoots() {
    std::vector<Pair> shoots = Matches();
    std::erase_if(shoots, [this](Pair match) { return Margin(match) < AllThree; });
    for (const auto& [winner, loser] : shoots)
        Broadcast(ToClient::ASSIGN_TEMBUS_ANIMATION, Packets::DoubleInt32Packet{winner, loser});
    return !shoots.empty();
}

void CapsaTable::Settle() {
    std::map<int, Decimal> gains;
    std::map<int, int> scores;
    for (const auto& [winner, loser] : Matches()) {
        const int margin = Margin({winner, loser});
        const int factor = margin == AllThree ? 2 : 1;
        // In a dealer room the higher seat number is the player, whose bet is due whatever the
        // margin. In a player room with a stake of 100, two rows to one pays 100, and a shoot pays
        // 3 * 100 * 2 = 600.
        const std::int32_t due = Rules.IsDealerRoom ? Seats[std::max(winner, loser)].Bet
                                                    : margin * Property(CapsaGame::Player::RoomPropertiesKey::Stake);
        // Gains count what was really paid, while scores count the full points even when the loser
        // runs short.
        const Decimal paid = Pay(loser, winner, due * factor);
        gains[winner] += paid;
        gains[loser] -= paid;
        scores[winner] += margin * factor;
        scores[loser] -= margin * factor;
    }
    for (const auto& [seatNumber, gain] : gains) {
        // The dealer's total keeps its sign. Other seats get the bare amount, and the last field
        // says whether it was a gain.
        const bool isSigned = Rules.IsDealerRoom && seatNumber == 0;
        Broadcast(ToClient::SCORING_RESULT, Packets::ScoringResultPacket{seatNumber, isSigned ? gain : gain.Abs(),
                                                                         scores[seatNumber], gain >= 0});
    }
}

bool CapsaTable::SettleSideBets() {
    const std::int32_t amount = Rules.IsDealerRoom
                                    ? Property(CapsaGame::Dealer::RoomPropertiesKey::MinimunBuyIn)
                                    : Property(CapsaGame::Player::RoomPropertiesKey::Stake) * StakesPerSideBet;
    const auto margin = [this](Pair seats) -> std::optional<int> {
        // A seat that bet on the side but was not dealt in has no hand to compare, so the bet
        // lapses without payment.
        if (!_hands.contains(seats.first) || !_hands.contains(seats.second))
            return std::nullopt;
        return Margin(seats);
    };
    return FamilyTable::SettleSideBets(amount, margin, ToClient::SIDE_BET_RESULT);
}

void AddCapsaGames(GameRegistry& games) {
    games[GameType::CapsaPlayer] = {StakeRooms, MakeTable<CapsaTable>};
    games[GameType::CapsaDealer] = {CapsaDealerRooms, MakeTable<CapsaTable>};
}

} // namespace Nimbra::StandIn
