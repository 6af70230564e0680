#pragma once

#include "engine/platform/Input.h"
#include "games/capsa/rules/HandEvaluator.h"
#include "games/tablecontroller/views/CardView.h"

#include <deque>

namespace Nimbra::Capsa {

/// The arrangement board and the row of cards that are not on it yet. A tap moves a card from the row to the target
/// slot, or back. The submit button is there only while all thirteen are placed and the hands are in order.
class CardCupboard : public Component {
public:
    CardCupboard(Component& table, const Input& input);

    /// The card numbers in slot order: the back hand, the middle hand, the front hand.
    Event<QString> OnSubmit;

    /// Opens an empty board, with these cards in the row.
    void Deal(const Cards& cards);
    /// Hides the board and removes its cards.
    void Close();
    void SetSubmitButton(bool status) { _submitButton.SetShown(status); }

protected:
    void OnUpdate() override;

private:
    /// One of the thirteen cards that the board holds from the start, shown while it is dealt: HandCard.qml.
    struct RowCard : Component {
        RowCard(Component& board, const Node& node) : Component(board, node) {}

        Picture Face{*this, "."};
        Button Touch{*this, "touch"};
        Card Value;
    };
    /// A slot without a card holds none.
    using HandCard = RowCard*;
    using SortBy = TableController::SortBy;
    struct RowLayout;

    const RowLayout& LayoutForScreen() const;
    double RowYOnCanvas() const;
    bool IsInPlace(HandCard card) const;
    bool IsCardsArrayFilled() const;
    Cards Arrangement() const;

    void HandleTouch(HandCard card);
    void SubmitCard(HandCard card);
    void NextIndexPointer();
    void SetIndexPointer(int slot);
    void Sort(SortBy order);
    void Reset();
    void LayOutRow(const std::vector<HandCard>& cards, const RowLayout& layout);

    const Input& _input;
    Numbered<Button> _cardHolders{*this, "cardHolder"};
    Node _cardPointer{*this, "cardPointer"};
    Node _cardLayer{*this, "cardLayer"};
    Button _submitButton{*this, "submitButton"};
    Button _resetButton{*this, "resetButton"};
    Button _rankButton{*this, "rankButton"};
    Button _suitButton{*this, "suitButton"};
    std::deque<RowCard> _rowCards;

    /// The cards dealt, in the order of the deal.
    std::vector<HandCard> _cards;
    /// A slot whose card was removed reads as empty.
    std::array<HandCard, CardCount> _placed;
    int _cardIndexPointer = 0;
    SortBy _sortBy = SortBy::Rank;
    /// The screen that the row was last laid out for.
    QSize _rowScreen;
};

} // namespace Nimbra::Capsa
