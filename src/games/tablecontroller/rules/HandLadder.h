#pragma once

#include "games/tablecontroller/rules/Card.h"

/// The kinds of hand, which Capsa and Big Two share. How two hands of one kind compare is each game's own affair.
namespace Nimbra::TableController {

enum class HandRank {
    none,
    HighCard,
    Pairs,
    TwoPairs,
    ThreeOfKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush, ///< Capsa's name for a straight flush up to the ace.
};

struct RankedHand {
    HandRank Kind = HandRank::none;
    /// The top card of a straight or a flush; otherwise that of the largest, then the highest, group of one rank.
    Card Top;
};

/// Ranks one, two, three or five cards, given lowest first; never as `RoyalFlush`. Other counts, and two cards that
/// are no pair, are `none`. Straights run from ace-to-five up to ten-to-ace, wherever the game ranks its twos.
RankedHand RankHand(std::span<const Card> sorted);

/// The debug lines that name a five-card hand from three of a kind upwards.
void LogFiveCards(HandRank kind);

} // namespace Nimbra::TableController
