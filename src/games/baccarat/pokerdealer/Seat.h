#pragma once

#include "games/baccarat/views/CoinStack.h"
#include "games/baccarat/views/TableCard.h"
#include "games/tablecontroller/views/SeatView.h"

namespace Nimbra::PokerDealer {

/// A place at the Poker Dealer table: its bet as chips, which fly to or from the dealer, and its two cards, face down
/// or open with the rank of the hand.
class Seat final : public TableController::SeatView {
public:
    static constexpr Seconds ResultTime = 5s;

    Seat(Component& parent, const QString& path, TableController::TableManager& table);

    /// The seat's hand as ASSIGN_CARD_DETAILS gave it; it is not shown.
    QString cardInString;
    TableController::Cards rankInNumberCards;

    Baccarat::CoinStack coinStack{*this, "coinStack", Baccarat::CoinStack::BelowOne::ClearsIt};

    /// Where a dealt card lands.
    const Node& CardRow() const { return _cardParent; }
    void ShowOpenCards(const TableController::Cards& cards, const QString& translatedHandRank);
    void ShowClosedCards();
    /// One dealt card has landed. The hands may be shown while the deal still flies: a back that lands on an open
    /// hand is dropped.
    void AddClosedCard();
    void ShowBetAmount(std::int32_t bet, const QString& agentName) { coinStack.SetStackAmount(bet, agentName); }
    void ClearCards();
    /// The bet's chips go to the dealer, or as many come from the dealer.
    void AnimateCoins(bool toDealer);
    void Redraw() override;
    void Restart() override;

private:
    Node _cardParent{*this, "CardParent"};
    Template<Baccarat::TableCard> _cards{*this, "cardTemplate"};
    Template<> _closedCards{*this, "closedCardTemplate"};
    Node _handRankObject{*this, "handRankObject"};
    Label _handRankText{*this, "handRankText"};
    Node _dealerPosition{*this, "dealerPosition"};
    Node _result{*this, "winLoseAmount"};
    Template<> _flyingChips{*this, "flyingChipTemplate"};
};

} // namespace Nimbra::PokerDealer
