/*
 * Shows the games as a ring of cards and lets buttons, taps and swipes turn it by one place at a
 * time. The state is _order, whose index is a card's place: a turn rotates it, ApplyOrder gives
 * the cards their look and depth, and Animate moves them to their slots. A change of currency
 * server rebuilds _order from the cards on offer there and places them without animation.
 * _animating guards the whole turn, so GoNext and GoPrevious may be called at any moment and do
 * nothing until the running turn ends.
 */
#include "lobby/selection/Carousel.h"

#include "framework/SharedState.h"

namespace Nimbra::MergedClient {
namespace {

constexpr int SlotCount = 7;
constexpr int MiddleSlot = 3;
constexpr Seconds AnimationDuration = 0.25s;
/// In screen pixels.
constexpr double SwipeThreshold = 20;

} // namespace

GameView::GameView(Component& parent, const Node& node, const MainClient::GameInfo& game)
    : Component(parent, node), Game(game) {
    Set("objectName", QStringLiteral("card") + game.Name);
    Set("poster", game.Poster());
    const auto showTitle = [this] { Set("title", Game.CardTitle()); };
    Localization::Instance().OnLanguageChanged.Subscribe(*this, showTitle);
    showTitle();
}

bool GameView::IsOfferedOn(const QString& agentName) const {
    const bool isInternational = agentName == CurrencyServer::Usd || agentName == CurrencyServer::Casual;
    // The game's flag counts only for Usd and Casual; under another agent name, such as Global,
    // each game is offered.
    return !(isInternational && Game.DisableOnInternationalPlay);
}

void GameView::HandleSiblingIndexChanged(int index) {
    Set("selected", index == MiddleSlot);
    // Runs from -3 in the left slot through 0 in the middle to 3 in the right one.
    Set("side", index - MiddleSlot);
    SetDrawOrder(GetSortingOrder(index));
}

int GameView::GetSortingOrder(int index) {
    // The middle slot gets 6, its neighbours 5 and the outermost slots 3; a card without a slot
    // gets 2, below them all.
    return index >= 0 && index < SlotCount ? 6 - std::abs(index - MiddleSlot) : 2;
}

void GameSelectionViewController::OnStart() {
    _buttonNext.OnClick.Subscribe(*this, &GameSelectionViewController::GoNext);
    _buttonPrevious.OnClick.Subscribe(*this, &GameSelectionViewController::GoPrevious);
    for (const MainClient::GameInfo& game : MainClient::Games()) {
        GameView& card = *_cards.Spawn(_gameViewRoot, game);
        card.Face.OnClick.Subscribe(*this, [this, &card] { HandleCardTapped(card); });
    }
    ServerSelection::agentName.Subscribe(*this, &GameSelectionViewController::HandleAgentNameChanged);
}

void GameSelectionViewController::HandleAgentNameChanged(const QString& agentName) {
    StopTweens();
    _order.clear();
    for (const Handle<GameView>& card : _cards.All()) {
        card->Hide();
        if (card->IsOfferedOn(agentName))
            _order.push_back(card.Get());
    }
    for (int index = 0; GameView * card : _order) {
        const bool hasSlot = index < SlotCount;
        // Cards without a slot wait at the root's origin, the same point to which
        // MoveGameViewToCenter sends a card that leaves the row.
        card->SetPosition(hasSlot ? _gameViewRoot.ToLocal(_slots[index].WorldPosition()) : Point{});
        card->SetScale(ScaleIn(_slots[hasSlot ? index : 0]));
        ++index;
    }
    ApplyOrder();
}

void GameSelectionViewController::HandleCardTapped(const GameView& card) {
    // A tap on a side card turns the carousel by one place only, however far from the middle the
    // card is.
    const auto index = std::ranges::find(_order, &card) - _order.begin();
    if (index == MiddleSlot)
        OnSelectedCardTapped.Raise();
    else if (index < MiddleSlot)
        GoPrevious();
    else
        GoNext();
}

void GameSelectionViewController::GoNext() {
    if (_animating.IsRunning())
        return;
    std::ranges::rotate(_order, _order.begin() + 1);
    Animate(true);
}

void GameSelectionViewController::GoPrevious() {
    if (_animating.IsRunning())
        return;
    std::ranges::rotate(_order, _order.end() - 1);
    Animate(false);
}

GameType GameSelectionViewController::SelectedGameType() const {
    return _order[MiddleSlot]->Game.Type;
}

void GameSelectionViewController::Animate(bool next) {
    ApplyOrder();
    for (int index = 0; index < SlotCount; ++index) {
        const GameView& card = *_order[static_cast<std::size_t>(index)];
        MoveInWorld(card, _slots[index].WorldPosition(), AnimationDuration);
        ScaleTo(card, ScaleIn(_slots[index]), AnimationDuration);
    }
    // Going forward, the card that left the left slot is now last; going back, the one that left
    // the right slot stands at index 7, so the order must hold at least eight cards. ApplyOrder
    // has just hidden it, hence the Show in MoveGameViewToCenter.
    MoveGameViewToCenter(next ? *_order.back() : *_order[SlotCount]);
    // The second pass hides the leaving card again once it has arrived behind the middle one.
    _animating = After(AnimationDuration, [this] { ApplyOrder(); });
}

void GameSelectionViewController::MoveGameViewToCenter(GameView& card) {
    card.Show();
    Move(card, {}, AnimationDuration);
}

void GameSelectionViewController::ApplyOrder() {
    for (int index = 0; GameView * card : _order) {
        card->SetShown(index < SlotCount); // The others lie wholly behind the middle card.
        card->HandleSiblingIndexChanged(index++);
    }
}

/// Cards are scaled rather than resized, so that a poster is not drawn anew in every frame of a move.
double GameSelectionViewController::ScaleIn(const Node& slot) const {
    return slot.GetSize().Width / _slots[MiddleSlot].GetSize().Width;
}

void CardViewSlide::Construct(const Input& input, GameSelectionViewController& carousel) {
    _input = &input;
    _carousel = &carousel;
}

void CardViewSlide::OnUpdate() {
    const std::optional<Touch>& touch = _input->FirstTouch();
    if (!touch)
        return;
    const double travel = touch->ScreenPosition.x() - _touchStartPos.x();
    // The start point follows the finger in every phase but Moved, so travel is measured from
    // where the current movement began. A turn does not reset it: a finger that keeps moving
    // beyond the threshold turns the carousel again after the animation.
    if (touch->State != Touch::Phase::Moved)
        _touchStartPos = touch->ScreenPosition;
    else if (travel < -SwipeThreshold)
        _carousel->GoNext();
    else if (travel > SwipeThreshold)
        _carousel->GoPrevious();
}

} // namespace Nimbra::MergedClient
