#include "games/bigtwo/views/PlayerCardHolder.h"

namespace Nimbra::BigTwo {
namespace {

constexpr int CardSizeX = 100;
/// Negative, as the cards overlap: by as little as keeps thirteen cards clear of chat and emoji on the left and of the
/// pass and play buttons on the right, a step of 66 that centres the row in whole units.
constexpr int Spacing = -34;
constexpr double ChosenRise = 25;

/// The x of a card in a centred row, in whole units.
int PlaceInRow(int index, int count) {
    const int overlap = std::abs(Spacing);
    const int width = CardSizeX * count - overlap * (count - 1);
    const int halfStep = (width / count - overlap / count) / 2;
    return Spacing + CardSizeX - halfStep * (count + 1) + 2 * halfStep * index;
}

} // namespace

PlayerCardHolder::PlayerCardHolder(Component& table) : Component(table, "hand") {
    _rankButton.OnClick.Subscribe(*this, [this] { Sort(SortBy::Rank); });
    _suitButton.OnClick.Subscribe(*this, [this] { Sort(SortBy::Suit); });
    _resetButton.OnClick.Subscribe(*this, &PlayerCardHolder::Reset);
}

void PlayerCardHolder::SetCards(const Cards& cards) {
    _cardTemplate.DespawnAll();
    _cards.clear();
    _chosenCards.clear();
    for (const Card value : cards) {
        const HandCard card = _cards.emplace_back(_cardTemplate.Spawn(_playerCardParent, value));
        card->Touch.OnClick.Subscribe(*card, [this, card] { MouseDownUI(card); });
    }
    if (!cards.empty())
        _buttons.Show();
    LayOut();
}

Cards PlayerCardHolder::ValuesOf(const std::vector<HandCard>& cards) {
    Cards values;
    for (const HandCard& card : cards)
        values.push_back(card->Value);
    return values;
}

bool PlayerCardHolder::IsChosen(const HandCard& card) const {
    return std::ranges::find(_chosenCards, card) != _chosenCards.end();
}

void PlayerCardHolder::MouseDownUI(const HandCard& card) {
    if (IsChosen(card))
        std::erase(_chosenCards, card);
    else if (_chosenCards.size() < MostCardsInAPlay)
        _chosenCards.push_back(card);
    LayOut();
}

void PlayerCardHolder::Sort(SortBy order) {
    _sortBy = order;
    LayOut();
}

void PlayerCardHolder::Reset() {
    _chosenCards.clear();
    LayOut();
}

void PlayerCardHolder::LayOut() {
    std::vector<HandCard> row = _cards;
    TableController::SortHand(row, _sortBy);
    const auto count = static_cast<int>(row.size());
    for (int index = 0; index < count; ++index) {
        const HandCard& card = row[index];
        card->SetPosition({static_cast<double>(PlaceInRow(index, count)), IsChosen(card) ? ChosenRise : 0});
        card->SetDrawOrder(index);
    }
}

} // namespace Nimbra::BigTwo
