#include "games/poker/rules/HandEvaluator.h"

#include <algorithm>

namespace Nimbra::Poker::Shared::HandEvaluator {
namespace {

constexpr std::size_t MostCards = 7;
using Cards = boost::container::static_vector<Card, MostCards>;

Hand MakeHand(HandRank rank, const Cards& cards) {
    return {rank, {cards.data(), cards.size()}};
}

/// From high to low; cards of one rank keep their order.
Cards Sorted(std::span<const Card> cards) {
    Cards sorted;
    for (const Card card : cards)
        sorted.insert(std::ranges::upper_bound(sorted, card.Rank(), std::greater(), &Card::Rank), card);
    return sorted;
}

/// The cards of the suit that has five or more, or none.
Cards FlushOf(const Cards& sorted) {
    std::array<std::size_t, 4> counts{};
    for (const Card card : sorted)
        ++counts.at(static_cast<std::size_t>(card.Suit()));
    Cards flush;
    for (const Card card : sorted) {
        if (counts[static_cast<std::size_t>(card.Suit())] >= Hand::Size)
            flush.push_back(card);
    }
    return flush;
}

/// The highest five cards in a row, the first of each rank, or none. An ace also follows the two.
Cards StraightOf(const Cards& sorted) {
    Cards run;
    for (const Card card : sorted) {
        const int gap = run.empty() ? 1 : static_cast<int>(run.back().Rank()) - static_cast<int>(card.Rank());
        if (gap > 1)
            run.clear();
        if (gap > 0)
            run.push_back(card);
        if (run.size() == Hand::Size)
            return run;
    }
    if (run.size() != Hand::Size - 1 || run.back().Rank() != CardRank::Two || sorted.front().Rank() != CardRank::Ace)
        return {};
    run.push_back(sorted.front());
    return run;
}

/// Moves the first `count` cards of the highest rank that has so many, from `rest` to the end of `hand`.
bool TakeSet(Cards& rest, std::size_t count, Cards& hand) {
    for (std::size_t first = 0; first + count <= rest.size(); ++first) {
        if (rest[first].Rank() != rest[first + count - 1].Rank())
            continue;
        const auto set = rest.begin() + static_cast<std::ptrdiff_t>(first);
        hand.insert(hand.end(), set, set + static_cast<std::ptrdiff_t>(count));
        rest.erase(set, set + static_cast<std::ptrdiff_t>(count));
        return true;
    }
    return false;
}

/// The best hand that equal ranks make, filled up with the highest other cards.
Hand BestOfSets(Cards rest) {
    Cards cards;
    HandRank rank = HandRank::HighCard;
    if (TakeSet(rest, 4, cards))
        rank = HandRank::FourOfAKind;
    else if (TakeSet(rest, 3, cards))
        rank = TakeSet(rest, 2, cards) ? HandRank::FullHouse : HandRank::ThreeOfAKind;
    else if (TakeSet(rest, 2, cards))
        rank = TakeSet(rest, 2, cards) ? HandRank::TwoPair : HandRank::OnePair;
    cards.insert(cards.end(), rest.begin(), rest.end());
    return MakeHand(rank, cards);
}

/// Calls `visit` with each choice of three cards, in the order of their places.
void ForEachThree(std::span<const Card> cards, const auto& visit) {
    for (std::size_t first = 0; first < cards.size(); ++first) {
        for (std::size_t second = first + 1; second < cards.size(); ++second) {
            for (std::size_t third = second + 1; third < cards.size(); ++third)
                visit(std::array{cards[first], cards[second], cards[third]});
        }
    }
}

} // namespace

std::optional<Hand> Evaluate(std::span<const Card> allCards, bool pairChecking) {
    if (allCards.size() > MostCards)
        return std::nullopt;
    const Cards sorted = Sorted(allCards);
    if (allCards.size() < Hand::Size)
        return pairChecking ? Hand(HandRank::OnePair, allCards) : MakeHand(HandRank::HighCard, sorted);

    const Cards flush = FlushOf(sorted);
    if (const Cards run = StraightOf(flush); !run.empty())
        return MakeHand(run.front().Rank() == CardRank::Ace ? HandRank::RoyalFlush : HandRank::StraightFlush, run);
    Hand sets = BestOfSets(sorted);
    if (sets.HandRank > HandRank::Flush)
        return sets;
    if (!flush.empty())
        return MakeHand(HandRank::Flush, flush);
    if (const Cards run = StraightOf(sorted); !run.empty())
        return MakeHand(HandRank::Straight, run);
    return sets;
}

std::optional<Hand> Evaluate(std::span<const Card> communityCards, Card playerCard1, Card playerCard2) {
    std::vector<Card> cards(communityCards.begin(), communityCards.end());
    cards.insert(cards.end(), {playerCard1, playerCard2});
    return Evaluate(cards);
}

std::optional<Hand> EvaluateForOmaha(std::span<const Card> communityCards, const std::array<Card, 4>& playerCards) {
    std::optional<Hand> best;
    if (communityCards.size() > Hand::Size)
        return best;
    for (std::size_t first = 0; first < playerCards.size(); ++first) {
        for (std::size_t second = first + 1; second < playerCards.size(); ++second) {
            ForEachThree(communityCards, [&](const std::array<Card, 3>& board) {
                const std::optional<Hand> hand = Evaluate(board, playerCards[first], playerCards[second]);
                if (!best || hand->Against(*best) == ContestResult::BetterThan)
                    best = hand;
            });
        }
    }
    return best;
}

} // namespace Nimbra::Poker::Shared::HandEvaluator
