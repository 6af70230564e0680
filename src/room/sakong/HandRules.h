#pragma once

#include "room/cards/Card.h"

#include <QString>

#include <cstdint>
#include <span>
#include <stack>
#include <stdexcept>
#include <vector>

// The three-card rules of Bandar Sakong and SuperTen. The servers judge every hand; the clients name the ranks.
namespace Nimbra::Sakong::Shared {

using Room::Card;
using Room::CardRank;
using Room::CardSuit;

/// From worst to best. SuperTen's server sends it as a byte.
enum class HandRank : std::uint8_t {
    Value1,
    Value2,
    Value3,
    Value4,
    Value5,
    Value6,
    Value7,
    Value8,
    Value9,
    ValueTen,
    SuperTen,
    ThreePicture,
    ThreePictureSameValue,
};
inline constexpr int HandRankCount = 13;

namespace Extensions {
/// Two to Nine count their number, Ten to King 10, and the Ace 1. Throws std::out_of_range for any other.
int GetValue(CardRank target);
/// "Value 1" .. "Three Picture Same Value". Throws std::out_of_range for a value outside the ranks.
QString Name(HandRank target);
int GetValuePoint(HandRank target);
QString Name(CardSuit suit);
QString Name(CardRank rank);
} // namespace Extensions

class Hand {
public:
    Hand(HandRank handRank, Card card1, Card card2, Card card3);

    HandRank handRank;
    Card card1;
    Card card2;
    Card card3;

    /// By the best card alone: the higher rank wins, and between equal ranks the lower suit. It logs how it chose.
    [[nodiscard]] bool IsBetterHandThan(const Hand& contestingHand) const;
    /// High to low, with Aces below Twos, and equal ranks from Spades to Diamonds.
    void OrderByCardRank(Card& best, Card& secondBest, Card& worst) const;
};

/// No card is left.
class DeckOutOfCardException : public std::runtime_error {
public:
    DeckOutOfCardException() : std::runtime_error("The deck is out of cards") {}
};

class Deck {
public:
    /// The 52 cards, shuffled by `random`, which gives a place from 0 to its argument minus one.
    static Deck NormalDeck();
    template <class Random>
    static Deck NormalDeck(Random&& random) {
        std::vector<int> ids(Card::DeckSize);
        for (int id = 0; id < Card::DeckSize; ++id)
            ids[static_cast<std::size_t>(id)] = id;
        for (int n = Card::DeckSize; n >= 2; --n)
            std::swap(ids[static_cast<std::size_t>(n - 1)], ids[static_cast<std::size_t>(random(n))]);
        Deck deck;
        for (const int id : ids)
            deck._stack.push(Card{id});
        return deck;
    }

    /// The last of the shuffled order comes first.
    Card GetNextCard();

private:
    std::stack<Card> _stack;
};

namespace HandEvaluator {
Hand Evaluate(Card card1, Card card2, Card card3);
HandRank EvaluateTwoCard(Card card1, Card card2);
/// 10, 20 and 30 are ValueTen; otherwise the last digit. Throws std::out_of_range for a sum whose last digit is 0 or
/// below.
HandRank GetHandRankFromSum(int sum);
bool IsThreePicture(Card card1, Card card2, Card card3);
bool IsThreePictureSameValue(Card card1, Card card2, Card card3);
} // namespace HandEvaluator

namespace HandContest {
/// The first of the best-ranked hands. Throws std::invalid_argument for none.
const Hand& GetBestHand(std::span<const Hand> hands);
/// Among equal ranks the best card decides, as in a SuperTen showdown.
const Hand& GetBestHandSuper10(std::span<const Hand> hands);
const Hand& GetBestHand(std::span<const Hand> hands, bool isSuperTen);
} // namespace HandContest

} // namespace Nimbra::Sakong::Shared
