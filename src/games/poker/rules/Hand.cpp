/*
 * Ranks judged hands against each other, picks the winners of a contest, and turns ranks into
 * display texts. A hand carries its rank and up to five cards in order of weight; Against compares
 * ranks first and goes to the cards only when these are equal. Contest builds on Against, so the
 * order of the cards decides who wins.
 */
#include "games/poker/rules/Hand.h"

#include <array>
#include <stdexcept>

namespace Nimbra::Poker::Shared {
namespace {

// Uses the value as an index, so each array must list its texts in the order of the enum. A value
// past the end gives the empty text.
QString Pick(const auto& texts, auto value) {
    const auto index = static_cast<std::size_t>(value);
    return index < texts.size() ? texts[index] : "";
}

} // namespace

// The cut at five keeps within the fixed capacity and also drops surplus kickers: of seven cards
// sorted with a pair in front, the pair and the next three stay.
Hand::Hand(Shared::HandRank rank, std::span<const Card> cards) : HandRank(rank) {
    const auto kept = cards.first(std::min(cards.size(), Size));
    HighlightCards.assign(kept.begin(), kept.end());
}

// The straight 5-4-3-2-A is stored with its five in front, so it loses to 6-5-4-3-2 at the first
// place, and its ace never counts as high.
ContestResult Hand::BreakTie(const Hand& contestingHand) const {
    if (HandRank > Shared::HandRank::RoyalFlush)
        throw std::out_of_range("HandRank");
    // Sets come before kickers, and a straight is settled by its first card, so card by card is right for every rank.
    const std::size_t count = std::min(HighlightCards.size(), contestingHand.HighlightCards.size());
    for (std::size_t place = 0; place < count; ++place) {
        const CardRank own = HighlightCards[place].Rank();
        const CardRank other = contestingHand.HighlightCards[place].Rank();
        if (own != other)
            return own > other ? ContestResult::BetterThan : ContestResult::WorseThan;
    }
    return ContestResult::Tie;
}

ContestResult Hand::Against(const Hand& contestingHand) const {
    if (HandRank == contestingHand.HandRank)
        return BreakTie(contestingHand);
    return HandRank > contestingHand.HandRank ? ContestResult::BetterThan : ContestResult::WorseThan;
}

// Those kept so far all tie, so comparing with the first of them is enough. For a pair, a flush
// and an equal flush, place 0 is kept, then dropped for 1, and 2 joins it: the result is {1, 2}.
// No contesters give no winners.
std::vector<std::size_t> HandContest::Contest(std::span<const Hand> contesters) {
    std::vector<std::size_t> winners;
    for (std::size_t place = 0; place < contesters.size(); ++place) {
        const ContestResult result =
            winners.empty() ? ContestResult::Tie : contesters[place].Against(contesters[winners.front()]);
        if (result == ContestResult::BetterThan)
            winners.clear();
        if (result != ContestResult::WorseThan)
            winners.push_back(place);
    }
    return winners;
}

// The ace stands at both ends, so the values 0 and 13 both read "A".
QString Extensions::GetDisplayName(CardRank rank) {
    return Pick(std::array{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}, rank);
}

QString Extensions::GetDisplayName(HandRank rank) {
    return Pick(std::array{"^high_card", "^one_pair", "^two_pair", "^three_of_a_kind", "^straight", "^flush",
                           "^full_house", "^four_of_a_kind", "^straight_flush", "^royal_flush"},
                rank);
}

QString Extensions::GetDisplayName(JackpotHand hand) {
    return Pick(std::array{"", "^straight_flush", "^four_of_a_kind", "^full_house", "^royal_flush_5_card",
                           "^royal_flush_6_card", "^royal_flush_7_card"},
                hand);
}

QString Extensions::Name(HandRank target) {
    if (target > HandRank::RoyalFlush)
        throw std::out_of_range("target");
    return GetDisplayName(target);
}

} // namespace Nimbra::Poker::Shared
