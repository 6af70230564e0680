#pragma once

#include "games/bigtwo/rules/HandEvaluator.h"
#include "games/tablecontroller/views/CardView.h"

namespace Nimbra::BigTwo {

/// The row of the player's cards, with its sort and reset buttons. A tap chooses a card and raises it, up to five.
class PlayerCardHolder : public Component {
public:
    explicit PlayerCardHolder(Component& table);

    /// A new row with nothing chosen, in the order that the player asked for last. Cards bring the buttons back.
    void SetCards(const Cards& cards);
    void HideButtons() { _buttons.Hide(); }

    Cards AllCards() const { return ValuesOf(_cards); }
    /// In the order in which they were chosen.
    Cards ChosenCards() const { return ValuesOf(_chosenCards); }

private:
    using HandCard = Handle<TableController::HandCardView>;
    using SortBy = TableController::SortBy;

    static Cards ValuesOf(const std::vector<HandCard>& cards);
    bool IsChosen(const HandCard& card) const;
    void MouseDownUI(const HandCard& card);
    void Sort(SortBy order);
    void Reset();
    void LayOut();

    Node _playerCardParent{*this, "playerCardParent"};
    Node _buttons{*this, "handButtons"};
    Button _rankButton{_buttons, "rankButton"};
    Button _suitButton{_buttons, "suitButton"};
    Button _resetButton{_buttons, "resetButton"};
    Template<TableController::HandCardView> _cardTemplate{*this, "handCardTemplate"};
    /// In the server's order.
    std::vector<HandCard> _cards;
    std::vector<HandCard> _chosenCards;
    SortBy _sortBy = SortBy::Rank;
};

} // namespace Nimbra::BigTwo
