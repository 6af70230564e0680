#pragma once

#include "games/capsa/rules/HandEvaluator.h"
#include "games/capsa/views/Shoot.h"
#include "games/tablecontroller/views/CardView.h"
#include "games/tablecontroller/views/SeatView.h"

namespace Nimbra::Capsa {

/// A place at the Capsa table: its bet, its side bets, its thirteen cards and their reveal.
class Seat final : public TableController::SeatView {
public:
    Seat(Component& parent, const QString& path, TableController::TableManager& table);

    Node sideBetSprite{*this, "sideBetSprite"};
    /// The challenge button of the first, second or third opponent was tapped.
    Event<int> OnChallenge;

    /// Names an opponent. The button is taken away for a free seat, and is not brought back for one who has accepted.
    void OfferChallenge(int index, const QString& opponent);
    void ClearChallenges();
    /// In the first free label, or else the last.
    void AddSideBet(const QString& name);
    void RemoveSideBet(const QString& name);

    void InstantiateClosedCards();
    void SetHands(Cards arrangement, const QString& handRanksInString);
    bool HasHands() const { return !_rankInNumberCards.empty(); }
    /// Turns the hands up one by one, from the back, as soon as their ranks are known.
    void Reveal();
    void RemoveCards();

    void TembusAnimation(const Seat& target);
    void ShowMark(bool isWin) { (isWin ? _winMark : _loseMark).Show(); }
    void Redraw() override;
    void Restart() override;

private:
    QString ReservedLabel(int secondsLeft) const override;
    bool HasSideBetWith(const QString& name) const;
    void ClearSideBets();
    Routine InstantiateCardsWithDelay();
    void RevealRow(std::size_t index);

    Label _betAmountText{*this, "betAmountText"};
    Numbered<Label> _sideBetTexts{*this, "sideBetText"};
    Numbered<Label> _enemyTexts{*this, "enemyText"};
    Numbered<Button> _challengeButtons{*this, "challengeButton"};
    Numbered<Node> _cardPositions{*this, "cardPosition"};
    /// The front hand's comes first.
    Numbered<Node> _handRanks{*this, "handRank"};
    Node _winMark{*this, "winMark"};
    Node _loseMark{*this, "loseMark"};
    Template<TableController::CardView> _openCards{*this, "cardTemplate"};
    Template<> _closedCards{*this, "closedCardTemplate"};
    Template<Shoot> _shoots{*this, "tembusTemplate"};
    Cards _rankInNumberCards;
    QString _handRanksInString;
    TaskSlot _reveal;
    /// The shoot is heard even when the table's sounds are muted.
    AudioSource _shootAudio;
};

} // namespace Nimbra::Capsa
