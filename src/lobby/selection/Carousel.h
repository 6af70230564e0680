#pragma once

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "lobby/Games.h"

namespace Nimbra::MergedClient {

/// One game's card in the carousel.
class GameView : public Component {
public:
    GameView(Component& parent, const Node& node, const MainClient::GameInfo& game);

    [[nodiscard]] bool IsOfferedOn(const QString& agentName) const;
    /// Takes the look and the draw order of its place in the carousel.
    void HandleSiblingIndexChanged(int index);
    [[nodiscard]] static int GetSortingOrder(int index);

    const MainClient::GameInfo& Game;
    DragArea Face{*this, "."};
};

/// The carousel. Its first seven cards fill the slots, the middle one being the choice; the rest wait behind it.
class GameSelectionViewController : public Component {
public:
    using Component::Component;

    void GoNext();
    void GoPrevious();
    [[nodiscard]] GameType SelectedGameType() const;

    /// The player tapped the card in the middle.
    Event<> OnSelectedCardTapped;

private:
    void OnStart() override;
    void HandleAgentNameChanged(const QString& agentName);
    void HandleCardTapped(const GameView& card);
    void Animate(bool next);
    void MoveGameViewToCenter(GameView& card);
    void ApplyOrder();
    [[nodiscard]] double ScaleIn(const Node& slot) const;

    Node _gameViewRoot{*this, "gameViewRoot"};
    Numbered<Node> _slots{*this, "slot"};
    Button _buttonPrevious{*this, "buttonPrevious"};
    Button _buttonNext{*this, "buttonNext"};
    Template<GameView> _cards{*this, "gameViewTemplate"};
    /// The cards on offer, from the left slot on.
    std::deque<GameView*> _order;
    TaskSlot _animating;
};

/// Turns the carousel when the first finger moves sideways.
class CardViewSlide : public Component {
public:
    using Component::Component;
    void Construct(const Input& input, GameSelectionViewController& carousel);

private:
    void OnUpdate() override;

    const Input* _input = nullptr;
    GameSelectionViewController* _carousel = nullptr;
    QPointF _touchStartPos;
};

} // namespace Nimbra::MergedClient
