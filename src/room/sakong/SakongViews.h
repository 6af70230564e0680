#pragma once

#include "room/animation/AnimatedViews.h"
#include "room/sakong/HandRules.h"
#include "room/views/CardView.h"

// The views of a three-card hand, which the Bandar Sakong and SuperTen tables share.
namespace Nimbra::Sakong::Client {

using CardView = Room::Client::CardView;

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
    /// The rank's name in the current language.
    static QString GetSpriteOfHandRank(Shared::HandRank rank);

private:
    Node imageWinner{*this, "."};
    Room::Client::FadeView imageWinnerCanvasGroup{*this, "."};
};

} // namespace Nimbra::Sakong::Client
