#pragma once

#include "games/bigtwo/rules/HandEvaluator.h"
#include "games/tablecontroller/views/CardView.h"
#include "games/tablecontroller/views/SeatView.h"

namespace Nimbra::BigTwo {

using TableCardUI = TableController::CardView;

/// A place at the Big Two table: how many cards it holds, its turn's timer, and what it played last.
class Seat final : public TableController::SeatView {
public:
    using SeatView::SeatView;

    int remainingCard = 0;
    /// What the player was left with at the end of the round.
    Cards rankInNumberCards;
    Node passImage{*this, "passImage"};

    /// Zero stops it.
    void SetTimer(Seconds time);
    /// Lays the cards beside the seat, in place of those that lie there.
    void SetCards(const Cards& cards);

    void Redraw() override;
    void Restart() override;

private:
    QString ReservedLabel(int secondsLeft) const override;

    Picture _timerBar{*this, "timerBar"};
    Label _remainingCardText{*this, "remainingCardText"};
    Node _cardParent{*this, "cardParent"};
    Template<TableCardUI> _tableCards{*this, "tableCardTemplate"};
    TaskSlot _timer;
};

} // namespace Nimbra::BigTwo
