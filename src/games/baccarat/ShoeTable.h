#pragma once

#include "games/baccarat/views/PeekRow.h"
#include "games/tablecontroller/TableManager.h"
#include "games/tablecontroller/views/SeatChallenges.h"

namespace Nimbra::Baccarat {

/// A gain is green; a loss, or nothing, black.
inline constexpr QColor GainColor{0, 150, 0};
inline constexpr QColor LossColor{0, 0, 0};

/// What the Baccarat and Poker Dealer tables share beyond the family: cards from a shoe, whose last round is marked by
/// a black card and a banner, and a side bet that a seated player offers by the challenge button on another's seat.
class ShoeTable : public TableController::TableManager {
public:
    void LastRound();
    void HideBlackCard() { _blackCard.Hide(); }
    /// Sends nothing while the player holds no seat.
    void SendSideBet(int seatNumber);

    /// The Player and Banker hands are stored, and laid out at once when `instantiateCards` is set.
    void DistributePlayerCards(const QString& cardDetails, bool instantiateCards);
    void DistributeBankerCards(const QString& cardDetails, bool instantiateCards);
    void AssignCardPoint(std::int32_t playerPoint, std::int32_t bankerPoint);

    /// The cards of an arrangement board, in slot order, go to the server, and the table is cleared of its cards. These
    /// tables open no board of their own, so none of their controls calls it.
    void SubmitCards(const QString& stringOfCards);
    /// The cards on the table go.
    virtual void ClearCards() = 0;

    /// The banners of the shoe, for five seconds.
    void ShowLastRound() { ShowBanner(_lastRoundBanner); }
    void ShowNewRound() { ShowBanner(_newRoundBanner); }

    /// The cards that lie in each hand's row.
    int PlayerCardCount() const { return static_cast<int>(_playerHand.row.size()); }
    int BankerCardCount() const { return static_cast<int>(_bankerHand.row.size()); }

protected:
    /// `peekRow` names the row of the player's own cards.
    ShoeTable(Component& scene, Platform& platform, const QString& peekRow);

    struct Hand {
        Node parent;
        Node target;
        TableController::Cards cards;
        std::vector<Handle<TableCard>> row;
        /// Baccarat: the hand was laid face down for the peek.
        bool first = false;
    };

    /// Call this from the constructor, after `UseSeats`.
    void OfferSideBets();
    /// The challenge buttons are shown while the betting lasts.
    void Redraw() override;

    /// Shows it for five seconds.
    Routine ShowBanner(const Node& banner);

    /// The table as a newcomer finds it: both hands, their points and the closed cards that wait in the middle. The
    /// card texts have been read already. A second one replaces the first.
    void LayOutTable(const QString& playerCard, const QString& bankerCard, std::int32_t playerPoint,
                     std::int32_t bankerPoint);
    /// Lays the hand out at once, face up unless the game says otherwise.
    virtual void InstantiateHand(Hand& hand, bool faceUp);
    void ClearRow(Hand& hand);
    void AddCard(Hand& hand, int code);
    /// Both hands and their points leave the table.
    void ClearHands();
    void ShowPoints(bool shown);

    void SetMiddleCard(std::size_t playerCards, std::size_t bankerCards);
    void RemoveMiddleCards();
    Handle<Component> GetAvailableMiddleCard();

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

    Hand _playerHand{.parent = Node(*this, "playerCardParent"), .target = Node(*this, "playerTarget")};
    Hand _bankerHand{.parent = Node(*this, "bankerCardParent"), .target = Node(*this, "bankerTarget")};
    Node _middleCardLeftTarget{*this, "middleCardLeftTarget"};
    Node _middleCardRightTarget{*this, "middleCardRightTarget"};
    std::array<Handle<Component>, 2> _middleCards;

private:
    void SetHand(Hand& hand, const QString& cardDetails, bool instantiateCards);

    Label _playerScoreText{*this, "playerScoreText"};
    Label _bankerScoreText{*this, "bankerScoreText"};
    Node _blackCard{*this, "blackCard"};
    Node _lastRoundBanner{*this, "lastRoundBanner"};
    std::optional<TableController::SeatChallenges> _challenges;
};

} // namespace Nimbra::Baccarat
