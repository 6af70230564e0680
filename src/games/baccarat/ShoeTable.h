#pragma once

#include "games/baccarat/views/PeekRow.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::Baccarat {

/// A gain is green; a loss, or nothing, black.
inline constexpr QColor GainColor{0, 150, 0};
inline constexpr QColor LossColor{0, 0, 0};

/// What the Baccarat and Poker Dealer tables share beyond the family: cards from a shoe, whose last round is marked by
/// a black card and a banner, and a side bet that no control of theirs offers.
class ShoeTable : public TableController::TableManager {
public:
    void LastRound();
    void HideBlackCard() { _blackCard.Hide(); }
    void SendSideBet(int seatNumber);

protected:
    /// `peekRow` names the row of the player's own cards.
    ShoeTable(Component& scene, Platform& platform, const QString& peekRow);

    /// Shows it for five seconds.
    Routine ShowBanner(const Node& banner);

    Node _newRoundBanner{*this, "newRoundBanner"};
    /// Cards are dealt from the shoe, over the table.
    Template<TableCard> _cardTemplate{*this, "cardTemplate"};
    Template<> _closedCardTemplate{*this, "closedCardTemplate"};
    Node _tableLayer{*this, "tableLayer"};
    Node _cardSource{*this, "cardSource"};
    /// The peek: its panel, its row, and the buttons that turn the card over and end it.
    Node _peekingCard{*this, "peekingCard"};
    PeekRow _peekRow;
    Button _showCardButton{*this, "showCardButton"};
    Button _flipCardButton{*this, "flipCardButton"};
    /// The deal, the peek and the flip: they end with the round.
    TaskGroup _round;

private:
    Node _blackCard{*this, "blackCard"};
    Node _lastRoundBanner{*this, "lastRoundBanner"};
};

} // namespace Nimbra::Baccarat
