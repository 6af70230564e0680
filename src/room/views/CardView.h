#pragma once

#include "room/animation/AnimatedViews.h"

namespace Nimbra::Room::Client {

/// One playing card, on a `Picture`. Ids 0 to 51 run from two to ace through spades, hearts, clubs and diamonds; any
/// other shows the back. It starts hidden, and the place where the scene put it is its home.
class CardView : public Component {
public:
    static constexpr int NoCard = -1;

    CardView(Component& parent, const QString& path);

    static QString LoadCardSpriteFromResources(int cardId);
    static QString LoadCardBack() { return LoadCardSpriteFromResources(NoCard); }

    void SaveOriginalPosition() { _originalPosition = Position(); }
    /// Hidden, at home, bright, face down and of no id.
    void Reset();
    /// Resets it, and shows that card.
    void ShowCard(int cardId);
    /// These two change only the picture, and show it.
    void ShowCardFront(int cardId);
    void ShowCardBack() { ShowCardFront(NoCard); }

    Task MoveFromDealerToOriginalPosition() { return MoveFromDealerToPosition(_originalPosition); }
    Task MoveFromDealerToOriginalPositionOverrideDuration(Seconds duration);
    /// `toPosition` is in the parent's space.
    Task MoveFromDealerToPosition(Point toPosition, Seconds duration = 1s);
    /// Fades out, and once it has, hides, so that nothing of it is left for the screen to draw until it is shown
    /// again, rather than a card shown at no opacity over what lies under it. `CardId` stays as it is.
    Task FadeAway(Seconds duration);
    /// The flip. `CardId` stays as it is.
    void PlayScaleAnimationAndLoadCardSpriteOnZeroX(int cardId);

    Client::FadeView FadeView{*this, "."};
    Client::DarkenView DarkenView{*this};
    int CardId = NoCard;

private:
    void OnDespawn() override { Reset(); }
    Routine Flip(int cardId);

    Picture _image{*this, "."};
    MoveView _moveView{*this, "."};
    Point _originalPosition = Position();
    TaskSlot _flip;
};

} // namespace Nimbra::Room::Client
