#pragma once

#include "games/poker/PokerClient.h"
#include "room/views/CardView.h"

namespace Nimbra::Poker::Client {

/// A player's two cards, or four in Omaha: HoleCards.qml. Going through it gives the cards of the room's game.
class HoleCardsView : public Component {
public:
    using Component::Component;

    void UseOmaha(bool isOmaha);
    /// Gives the cards their ids without showing them.
    void Assign(const Shared::HoleCards& ids);
    void Reset();

    auto begin() { return Active().begin(); }
    auto end() { return Active().end(); }

private:
    Numbered<CardView>& Active() { return _isOmaha ? _omahaCards : _texasCards; }

    Component _texasRoot{*this, "texasCards"};
    Component _omahaRoot{*this, "omahaCards"};
    Numbered<CardView> _texasCards{_texasRoot, "card"};
    Numbered<CardView> _omahaCards{_omahaRoot, "card"};
    bool _isOmaha = false;
};

} // namespace Nimbra::Poker::Client
