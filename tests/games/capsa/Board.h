#pragma once

#include "games/capsa/rules/HandEvaluator.h"
#include "support/Driver.h"

namespace Nimbra::Capsa {

/// The cards of the player's hand, in the row or on the board, in the order in which the driver numbers them.
inline Cards CardsOnScreen(const Testing::Driver& table) {
    Cards cards;
    for (const Node& node : table.FindAllVisible("handCard")) {
        Card card;
        while (card.Sprite() != node.Get("name").toString())
            ++card.rankInNumber;
        cards.push_back(card);
    }
    return cards;
}

inline QString PathOf(const Testing::Driver& table, Card card) {
    const Cards cards = CardsOnScreen(table);
    return QString("handCard[%1]").arg(std::ranges::find(cards, card) - cards.begin());
}

inline void TapCards(Testing::Driver& table, std::span<const Card> cards) {
    for (const Card card : cards)
        table.Tap(PathOf(table, card));
}

} // namespace Nimbra::Capsa
