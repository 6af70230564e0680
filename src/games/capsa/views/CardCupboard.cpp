#include "games/capsa/views/CardCupboard.h"

#include <algorithm>

namespace Nimbra::Capsa {

/// In table units, of which the canvas is a little over ten high. The row's places and scale are fixed; the card's own
/// size, the scene's, keeps the row 20 clear of the screen's bottom edge below it, a gap that a phone's half scale
/// still shows.
struct CardCupboard::RowLayout {
    double Left;
    double Step;
    double CardScale;

    static const RowLayout Wide;
    static const RowLayout Narrow;
};

const CardCupboard::RowLayout CardCupboard::RowLayout::Wide{-8.1, 1.35, 1.4};
const CardCupboard::RowLayout CardCupboard::RowLayout::Narrow{-7.3, 1.22, 1.35};

namespace {

constexpr double CanvasUnitsPerTableUnit = 70;
/// The row's middle line at 16:9, where the bottom band lies at the canvas's bottom edge.
constexpr double RowY = -4.1;
/// From this width over height on, a screen gets the wide row.
constexpr double WideScreen = 1.7;

} // namespace

CardCupboard::CardCupboard(Component& table, const Input& input) : Component(table, "CardCupboard"), _input(input) {
    for (int slot = 0; slot < _cardHolders.Count(); ++slot)
        _cardHolders[slot].OnClick.Subscribe(*this, [this, slot] { SetIndexPointer(slot); });
    _submitButton.OnClick.Subscribe(*this, [this] { OnSubmit.Raise(TableController::StringOfCards(Arrangement())); });
    _resetButton.OnClick.Subscribe(*this, &CardCupboard::Reset);
    _rankButton.OnClick.Subscribe(*this, [this] { Sort(SortBy::Rank); });
    _suitButton.OnClick.Subscribe(*this, [this] { Sort(SortBy::Suit); });
    for (const Node& node : _cardLayer.Children()) {
        RowCard& card = _rowCards.emplace_back(*this, node);
        card.Touch.OnClick.Subscribe(*this, [this, &card] { HandleTouch(&card); });
    }
}

void CardCupboard::Deal(const Cards& cards) {
    Close();
    Show();
    SetIndexPointer(0);
    for (std::size_t index = 0; index < std::min(cards.size(), _rowCards.size()); ++index) {
        RowCard& card = _rowCards[index];
        card.Value = cards[index];
        card.Face.SetSprite(card.Value.Sprite());
        card.SetScale(LayoutForScreen().CardScale);
        card.Show();
        _cards.push_back(&card);
    }
    Sort(SortBy::Rank);
}

void CardCupboard::Close() {
    Hide();
    SetSubmitButton(false);
    for (const HandCard card : _cards)
        card->Hide();
    _cards.clear();
    _placed = {};
}

/// A screen that turns or changes its size while the board is open moves the row up or down with the bottom band at the
/// next frame; the cards keep their order and spacing, which only a deal, a sort or a reset sets.
void CardCupboard::OnUpdate() {
    if (_cards.empty() || _input.ScreenSize() == _rowScreen)
        return;
    _rowScreen = _input.ScreenSize();
    const double rowY = RowYOnCanvas();
    for (const HandCard card : _cards) {
        if (!IsInPlace(card))
            card->SetWorldPosition({card->WorldPosition().X, rowY});
    }
}

const CardCupboard::RowLayout& CardCupboard::LayoutForScreen() const {
    return _input.ScreenAspect() >= WideScreen ? RowLayout::Wide : RowLayout::Narrow;
}

bool CardCupboard::IsInPlace(HandCard card) const {
    return std::ranges::find(_placed, card) != _placed.end();
}

bool CardCupboard::IsCardsArrayFilled() const {
    return std::ranges::find(_placed, nullptr) == _placed.end();
}

Cards CardCupboard::Arrangement() const {
    Cards arrangement;
    for (const HandCard card : _placed)
        arrangement.push_back(card->Value);
    return arrangement;
}

void CardCupboard::HandleTouch(HandCard card) {
    const auto slot = std::ranges::find(_placed, card);
    if (slot == _placed.end()) {
        SubmitCard(card);
        return;
    }
    *slot = {};
    SetIndexPointer(static_cast<int>(slot - _placed.begin()));
    SetSubmitButton(false);
    Sort(_sortBy);
}

/// The card leaves a gap in the row, so that the others stay under the player's finger.
void CardCupboard::SubmitCard(HandCard card) {
    const HandCard former = std::exchange(_placed.at(_cardIndexPointer), card);
    card->SetWorldPosition(_cardHolders[_cardIndexPointer].WorldPosition());
    if (former)
        Sort(_sortBy);

    if (!IsCardsArrayFilled()) {
        NextIndexPointer();
        SetSubmitButton(false);
        return;
    }
    Log::Line("READY FOR CALCULATION");
    const bool isInOrder = HandEvaluator::CardInOrder(Arrangement());
    Log::Line(isInOrder ? "True" : "False");
    SetSubmitButton(isInOrder);
}

void CardCupboard::NextIndexPointer() {
    int slot = _cardIndexPointer;
    do
        slot = (slot + 1) % CardCount;
    while (_placed.at(slot));
    SetIndexPointer(slot);
}

void CardCupboard::SetIndexPointer(int slot) {
    _cardIndexPointer = slot;
    _cardPointer.SetWorldPosition(_cardHolders[slot].WorldPosition());
}

void CardCupboard::Sort(SortBy order) {
    _sortBy = order;
    std::vector<HandCard> row = _cards;
    std::erase_if(row, [this](HandCard card) { return IsInPlace(card); });
    TableController::SortHand(row, order);
    LayOutRow(row, LayoutForScreen());
}

/// The target slot stays where it is, and the row is the wide one on any screen.
void CardCupboard::Reset() {
    _placed = {};
    SetSubmitButton(false);
    if (_sortBy == SortBy::Rank)
        std::ranges::stable_sort(_cards, {}, [](HandCard card) { return card->Value.Rank(); });
    else
        TableController::SortHand(_cards, SortBy::Suit);
    LayOutRow(_cards, RowLayout::Wide);
}

/// On a screen taller than 16:9 the row goes down with the bottom band, below the canvas, as the band's buttons do:
/// the scene gives the band's bottom edge, the screen's.
double CardCupboard::RowYOnCanvas() const {
    const double belowCanvas = std::max(0.0, Get("bandBottom").toDouble() - Get("height").toDouble());
    return RowY * CanvasUnitsPerTableUnit - belowCanvas;
}

void CardCupboard::LayOutRow(const std::vector<HandCard>& cards, const RowLayout& layout) {
    _rowScreen = _input.ScreenSize();
    const double rowY = RowYOnCanvas();
    int index = 0;
    for (const HandCard card : cards) {
        card->SetWorldPosition({(layout.Left + layout.Step * index) * CanvasUnitsPerTableUnit, rowY});
        card->SetDrawOrder(index++);
    }
}

} // namespace Nimbra::Capsa
