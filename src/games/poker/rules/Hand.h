#pragma once

#include "games/poker/protocol/SideBetHands.h"
#include "games/poker/rules/Card.h"

#include <boost/container/static_vector.hpp>

#include <span>
#include <vector>

namespace Nimbra::Poker::Shared {

enum class HandRank : std::uint8_t {
    HighCard,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

enum class ContestResult : std::int32_t { BetterThan, WorseThan, Tie };

/// A judged hand: its rank, and the cards that make it, the most telling first.
struct Hand {
    static constexpr std::size_t Size = 5;

    /// Keeps the first five of the cards.
    Hand(Shared::HandRank rank, std::span<const Card> cards);

    /// This hand against another of the same rank. A card that either lacks decides nothing.
    /// Throws std::out_of_range for a rank that is none.
    [[nodiscard]] ContestResult BreakTie(const Hand& contestingHand) const;
    /// The same for hands of any ranks.
    [[nodiscard]] ContestResult Against(const Hand& contestingHand) const;

    Shared::HandRank HandRank;
    boost::container::static_vector<Card, Size> HighlightCards;
};

namespace HandContest {

/// The places in `contesters` of the best hand and of those that tie with it.
std::vector<std::size_t> Contest(std::span<const Hand> contesters);

} // namespace HandContest

namespace Extensions {

/// "2" to "A". This and the two below give the empty text for a value that has none.
QString GetDisplayName(CardRank rank);
/// A language key.
QString GetDisplayName(HandRank rank);
QString GetDisplayName(JackpotHand hand);
/// As GetDisplayName, but throws std::out_of_range for a rank that is none.
QString Name(HandRank target);

} // namespace Extensions
} // namespace Nimbra::Poker::Shared
