/*
 * Scores three-card hands, picks the winner among several, and supplies the shuffled deck.
 * Evaluate tests for pictures first, falls back on the sum of the card values, and stores the rank
 * in a Hand beside its cards. The contest functions compare those stored ranks and turn to the
 * cards only to split equal ranks in the SuperTen way. HandRank's numeric order carries the logic:
 * sums are cast to it, and points and names are derived from it, so its values must not be
 * reordered.
 */
#include "room/sakong/HandRules.h"

#include "engine/core/Log.h"

#include <QUuid>

#include <algorithm>
#include <array>
#include <random>

namespace Nimbra::Sakong::Shared {
namespace {

constexpr int TenPoints = 10;

/// Aces below Twos.
int OrderOf(CardRank rank) {
    // The Ace has the highest number in CardRank, so it is moved to 0, below Two at 1.
    return rank == CardRank::Ace ? 0 : static_cast<int>(rank);
}

bool IsPicture(Card card) {
    return card.Rank() == CardRank::Jack || card.Rank() == CardRank::Queen || card.Rank() == CardRank::King;
}

} // namespace

namespace Extensions {

int GetValue(CardRank target) {
    // CardRank counts Two as 1, so adding one gives the card's value: Nine is 8 and yields 9.
    if (target >= CardRank::Two && target <= CardRank::Nine)
        return static_cast<int>(target) + 1;
    if (target >= CardRank::Ten && target <= CardRank::King)
        return TenPoints;
    if (target == CardRank::Ace)
        return 1;
    throw std::out_of_range("target");
}

QString Name(HandRank target) {
    static const std::array<QString, HandRankCount> names{"Value 1",
                                                          "Value 2",
                                                          "Value 3",
                                                          "Value 4",
                                                          "Value 5",
                                                          "Value 6",
                                                          "Value 7",
                                                          "Value 8",
                                                          "Value 9",
                                                          "Value Ten",
                                                          "Super Ten",
                                                          "Three Picture",
                                                          "Three Picture Same Value"};
    const auto index = static_cast<std::size_t>(target);
    if (index >= names.size())
        throw std::out_of_range("target");
    return names.at(index);
}

int GetValuePoint(HandRank target) {
    Name(target); // Refuses what is no rank.
    // Value7 is 6 and gives 7, ValueTen is 9 and gives 10; the ranks above it are capped at 10 as
    // well.
    return std::min(static_cast<int>(target) + 1, TenPoints);
}

QString Name(CardSuit suit) {
    static const std::array<QString, 4> names{"Spades", "Hearts", "Clubs", "Diamonds"};
    return names.at(static_cast<std::size_t>(suit));
}

QString Name(CardRank rank) {
    static const std::array<QString, 14> names{"Unused", "Two",  "Three", "Four", "Five",  "Six",  "Seven",
                                               "Eight",  "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    return names.at(static_cast<std::size_t>(rank));
}

} // namespace Extensions

Hand::Hand(HandRank handRank, Card card1, Card card2, Card card3)
    : handRank(handRank), card1(card1), card2(card2), card3(card3) {}

void Hand::OrderByCardRank(Card& best, Card& secondBest, Card& worst) const {
    std::array cards{card1, card2, card3};
    std::ranges::sort(cards, [](Card a, Card b) {
        if (OrderOf(a.Rank()) != OrderOf(b.Rank()))
            return OrderOf(a.Rank()) > OrderOf(b.Rank());
        return a.Suit() < b.Suit();
    });
    best = cards[0];
    secondBest = cards[1];
    worst = cards[2];
}

bool Hand::IsBetterHandThan(const Hand& contestingHand) const {
    std::array<Card, 3> mine{};
    std::array<Card, 3> theirs{};
    OrderByCardRank(mine[0], mine[1], mine[2]);
    contestingHand.OrderByCardRank(theirs[0], theirs[1], theirs[2]);
    for (const Card card : mine)
        Log::Line("Dealer Card : " + card.ToString());
    for (const Card card : theirs)
        Log::Line("player Card : " + card.ToString());
    // Only the first card of each side is compared; the other two serve the log alone.
    const int myRank = mine[0].Id % Card::RanksInSuit;
    const int theirRank = theirs[0].Id % Card::RanksInSuit;
    if (myRank == theirRank) {
        Log::Line("Ended In First Card Same");
        return mine[0].Suit() < theirs[0].Suit();
    }
    Log::Line("Ended In First Card Not Same");
    return myRank > theirRank;
}

Deck Deck::NormalDeck() {
    // The 16 bytes of a new UUID seed the generator. The distribution includes both of its ends,
    // hence count - 1: for 52 cards it draws 0 to 51.
    const QByteArray seed = QUuid::createUuid().toRfc4122();
    std::seed_seq sequence(seed.begin(), seed.end());
    std::mt19937 generator(sequence);
    return NormalDeck([&generator](int count) { return std::uniform_int_distribution(0, count - 1)(generator); });
}

Card Deck::GetNextCard() {
    if (_stack.empty())
        throw DeckOutOfCardException();
    const Card card = _stack.top();
    _stack.pop();
    return card;
}

namespace HandEvaluator {

Hand Evaluate(Card card1, Card card2, Card card3) {
    // The order matters: three equal pictures also pass the next test, and any three pictures add
    // up to 30, which would otherwise rank as ValueTen.
    if (IsThreePictureSameValue(card1, card2, card3))
        return {HandRank::ThreePictureSameValue, card1, card2, card3};
    if (IsThreePicture(card1, card2, card3))
        return {HandRank::ThreePicture, card1, card2, card3};
    using Extensions::GetValue;
    const int sum = GetValue(card1.Rank()) + GetValue(card2.Rank()) + GetValue(card3.Rank());
    // Only a sum of exactly 10 is SuperTen. Ace, Four and Five make 10 and earn it; King, Queen
    // and Ten make 30 and are ValueTen, since Ten is no picture.
    return {sum == TenPoints ? HandRank::SuperTen : GetHandRankFromSum(sum), card1, card2, card3};
}

HandRank EvaluateTwoCard(Card card1, Card card2) {
    return GetHandRankFromSum(Extensions::GetValue(card1.Rank()) + Extensions::GetValue(card2.Rank()));
}

HandRank GetHandRankFromSum(int sum) {
    if (sum == 10 || sum == 20 || sum == 30)
        return HandRank::ValueTen;
    // A sum of 17 leaves 7 and becomes Value7, whose number is 6. Zero and negative sums end in
    // the exception.
    const int last = sum % TenPoints;
    if (last <= 0)
        throw std::out_of_range("sum");
    return static_cast<HandRank>(last - 1);
}

bool IsThreePicture(Card card1, Card card2, Card card3) {
    return IsPicture(card1) && IsPicture(card2) && IsPicture(card3);
}

bool IsThreePictureSameValue(Card card1, Card card2, Card card3) {
    return IsThreePicture(card1, card2, card3) && card1.Rank() == card2.Rank() && card2.Rank() == card3.Rank();
}

} // namespace HandEvaluator

namespace HandContest {

const Hand& GetBestHand(std::span<const Hand> hands) {
    return GetBestHand(hands, false);
}

const Hand& GetBestHandSuper10(std::span<const Hand> hands) {
    return GetBestHand(hands, true);
}

const Hand& GetBestHand(std::span<const Hand> hands, bool isSuperTen) {
    if (hands.empty())
        throw std::invalid_argument("hands");
    // The first of the highest rank, whatever stands before it.
    const HandRank best = std::ranges::max(hands, {}, &Hand::handRank).handRank;
    // The maximum is a copy, so the hand is looked up again to get a reference into the caller's
    // span. The result is valid only as long as the hands in that span.
    const Hand* choice = &*std::ranges::find(hands, best, &Hand::handRank);
    if (!isSuperTen)
        return *choice;
    for (const Hand& hand : hands) {
        // Each later hand of the best rank challenges the current choice and replaces it unless
        // the choice is better, so the winner of one comparison meets the next hand.
        if (&hand != choice && hand.handRank == best && &hand > choice && !choice->IsBetterHandThan(hand))
            choice = &hand;
    }
    return *choice;
}

} // namespace HandContest

} // namespace Nimbra::Sakong::Shared
