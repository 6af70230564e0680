#include "room/views/CardView.h"

#include "framework/ui/Art.h"
#include "room/animation/SceneStatic.h"

namespace Nimbra::Room::Client {
namespace {

constexpr int RanksInSuit = 13;
constexpr int CardsInDeck = 52;
constexpr int LowestRank = 2;
constexpr Seconds HalfFlip = 0.15s;

} // namespace

CardView::CardView(Component& parent, const QString& path) : Component(parent, path) {
    _moveView.UseLocalMove = true;
    Reset();
}

QString CardView::LoadCardSpriteFromResources(int cardId) {
    if (cardId < 0 || cardId >= CardsInDeck)
        return Art::CardBack;
    return Art::Card(static_cast<Art::Suit>(cardId / RanksInSuit), cardId % RanksInSuit + LowestRank);
}

void CardView::Reset() {
    Hide();
    FadeView.KillCurrentFadeTween();
    DarkenView.KillCurrentDarkenTween();
    _moveView.KillCurrentMoveTween();
    _flip.Stop();
    StopTweens();
    SetScaleX(1);
    SetPosition(_originalPosition);
    _image.SetSprite(LoadCardBack());
    CardId = NoCard;
}

void CardView::ShowCard(int cardId) {
    Reset();
    CardId = cardId;
    ShowCardFront(cardId);
}

void CardView::ShowCardFront(int cardId) {
    _image.SetSprite(LoadCardSpriteFromResources(cardId));
    Show();
}

Task CardView::MoveFromDealerToOriginalPositionOverrideDuration(Seconds duration) {
    return MoveFromDealerToPosition(_originalPosition, duration);
}

Task CardView::MoveFromDealerToPosition(Point toPosition, Seconds duration) {
    // Shown once at the dealer: shown at home first, a card that comes into a hand would seem to lie there for the
    // rest of the step, and the hand and its seat would lay themselves out round it and back.
    Task move = _moveView.Move(SceneStatic::Dealer.WorldPosition(), toPosition, duration);
    Show();
    return move;
}

Task CardView::FadeAway(Seconds duration) {
    return FadeView.FadeOut(duration).Then(*this, [this] { Hide(); });
}

void CardView::PlayScaleAnimationAndLoadCardSpriteOnZeroX(int cardId) {
    StopTweens();
    _flip = Flip(cardId);
}

Routine CardView::Flip(int cardId) {
    SetScaleX(1);
    co_await Extensions::ToScaleX(*this, *this, 0, HalfFlip);
    _image.SetSprite(LoadCardSpriteFromResources(cardId));
    co_await Extensions::ToScaleX(*this, *this, 1, HalfFlip);
}

} // namespace Nimbra::Room::Client
