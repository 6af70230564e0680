#pragma once

#include "room/animation/AnimatedViews.h"
#include "room/sakong/HandRules.h"
#include "room/sakong/SakongPackets.h"
#include "room/views/CardView.h"

// The views of a three-card hand, which the Bandar Sakong and SuperTen tables share.
namespace Nimbra::Sakong::Client {

using CardView = Room::Client::CardView;

/// A seat's three cards, "holdingCard1" to "holdingCard3". They fly in face down and fade away, hidden, and come back
/// face up when the hand is shown; the ids are kept until then.
class HoldingCards {
public:
    explicit HoldingCards(Component& seat)
        : holdingCard1(seat, "holdingCard1"), holdingCard2(seat, "holdingCard2"), holdingCard3(seat, "holdingCard3") {}

    [[nodiscard]] std::array<CardView*, 3> cardViews() { return {&holdingCard1, &holdingCard2, &holdingCard3}; }
    /// Hidden, face down, with no id, and each at home.
    void Reset();
    /// Where they stand now becomes their home.
    void SaveOriginalPosition();
    void StoreIds(const Shared::ThreeCards& ids);
    /// Each flies from the dealer to its home, and when the first arrives all of them fade away.
    void Deal(const std::vector<CardView*>& cards);
    /// The faces of the first `count`, fading in, bright or dark.
    void ShowFaces(std::size_t count, bool isDark);

    CardView holdingCard1;
    CardView holdingCard2;
    CardView holdingCard3;
};

/// A hand's points, which fade in: a `Caption`.
class TextPointView : public Component {
public:
    TextPointView(Component& parent, const QString& path);

    void ResetText();
    void ShowText(int valuePoint);

private:
    Label _text{*this, "."};
    Room::Client::FadeView _fade{*this, "."};
};

/// A badge that names a hand's rank in the player's language, and fades in: a `Badge` whose text is written here.
class WinnerValueView : public Component {
public:
    WinnerValueView(Component& parent, const QString& path);

    void ResetWinner();
    /// Throws std::out_of_range for a value that is no rank, and then shows nothing.
    void ShowWinner(Shared::HandRank rank);
    /// The rank's name: in Chinese, Thai, Vietnamese or Portuguese when that is the current language, else in English.
    static QString GetSpriteOfHandRank(Shared::HandRank rank);

private:
    Node imageWinner{*this, "."};
    Room::Client::FadeView imageWinnerCanvasGroup{*this, "."};
};

} // namespace Nimbra::Sakong::Client
