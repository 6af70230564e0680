#pragma once

#include "engine/Engine.h"
#include "games/tablecontroller/rules/Card.h"

#include <algorithm>

namespace Nimbra::TableController {

/// A card that lies face up, made from a template whose root is a `Picture`.
class CardView : public Component {
public:
    CardView(Component& parent, const Node& node, Card card) : Component(parent, node), Value(card) {
        Picture(*this, ".").SetSprite(card.Sprite());
    }

    const Card Value;
};

/// A card of the player's own hand, which can be tapped: HandCard.qml.
class HandCardView : public CardView {
public:
    using CardView::CardView;

    Button Touch{*this, "touch"};
};

/// The order of a player's hand on the screen.
enum class SortBy { Rank, Suit };

/// By card number, or by suit alone: cards of one suit keep their order. A card is anything that leads to its `Value`.
template <class HandCard>
void SortHand(std::vector<HandCard>& hand, SortBy order) {
    std::ranges::stable_sort(hand, {}, [order](const HandCard& card) {
        return order == SortBy::Rank ? card->Value.rankInNumber : static_cast<int>(card->Value.Suit());
    });
}

} // namespace Nimbra::TableController
