#pragma once

#include "games/baccarat/views/TableCard.h"

namespace Nimbra::Baccarat {

/// The back card of the peek row, which the player drags aside to see the card under it, or taps to turn it over.
class PeekBackCard : public TableCard {
public:
    PeekBackCard(Component& parent, const Node& node);

    Event<> OnTapped;
    /// It is being dragged.
    bool IsHeld = false;

private:
    void BeginDrag(Point pointer);
    void EndDrag();

    DragArea _touch{*this, "touch"};
    Point _startPosition;
};

/// The player's own cards, face up, under a back card: the peek. On a wide screen only the first shows.
class PeekRow : public Component {
public:
    static constexpr auto BackName = "Back Cards";
    static constexpr auto OriginalName = "Original Cards";

    PeekRow(Component& parent, const QString& path);

    /// Its back card was tapped.
    Event<> OnTapped;

    void Build(const TableController::Cards& cards, bool hidesSecond);
    void Clear();
    [[nodiscard]] bool IsEmpty() const { return _faces.empty(); }
    /// Turns the back card over, and then shows the card that was hidden in place of the one that was shown. It does
    /// nothing without two cards and the back card in the row.
    Routine FlipCardWithDelay();

private:
    void LayOut(bool stacksFaces);
    PeekBackCard* BackCard() const;

    Template<TableCard> _faceTemplate{*this, "peekCardTemplate"};
    Template<PeekBackCard> _backTemplate{*this, "peekBackTemplate"};
    std::vector<Handle<TableCard>> _faces;
    Handle<PeekBackCard> _back;
    /// Tells a flip that the row it began on is gone.
    int _builds = 0;
};

} // namespace Nimbra::Baccarat
