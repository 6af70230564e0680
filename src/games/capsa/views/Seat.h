#pragma once

#include "games/capsa/rules/HandEvaluator.h"
#include "games/capsa/views/Shoot.h"
#include "games/tablecontroller/views/ArrangementView.h"
#include "games/tablecontroller/views/SeatView.h"

#include <deque>

namespace Nimbra::Capsa {

/// A place at the Capsa table: its bet, its side bets, its thirteen cards and their reveal.
class Seat final : public TableController::SeatView {
public:
    Seat(Component& parent, const QString& path, TableController::TableManager& table);

    Node sideBetSprite{*this, "sideBetSprite"};
    /// The challenge button of the first, second or third opponent was tapped.
    Event<int> OnChallenge;

    /// Names an opponent. The button is taken away for a free seat, and is not brought back for one who has accepted,
    /// as the first `labelsRead` side-bet labels tell: a dealer room reads two, since a player there has two opponents.
    void OfferChallenge(int index, const QString& opponent, int labelsRead = 3);
    void ClearChallenges();
    /// In the first free label, or else the last.
    void AddSideBet(const QString& name);
    void RemoveSideBet(const QString& name);

    void InstantiateClosedCards();
    void SetHands(Cards cards, const QString& handRanks) { _arrangement.SetHands(std::move(cards), handRanks); }
    bool HasHands() const { return !_arrangement.Hands().empty(); }
    /// Turns the hands up one by one, from the back, as soon as their ranks are known.
    void Reveal() { _round.Add(_arrangement.Reveal()); }
    void RemoveCards();

    void TembusAnimation(int targetNumber, const Seat& target);
    void ShowMark(bool isWin) { (isWin ? _winMark : _loseMark).Show(); }
    void Redraw() override;
    void Restart() override;

private:
    QString ReservedLabel(int secondsLeft) const override;
    bool HasSideBetWith(const QString& name, int labelsRead) const;
    void ClearSideBets();
    void ShowRank(std::size_t row, const QString& rankKey);

    Label _betAmountText{*this, "betAmountText"};
    Numbered<Label> _sideBetTexts{*this, "sideBetText"};
    Numbered<Label> _enemyTexts{*this, "enemyText"};
    Numbered<Button> _challengeButtons{*this, "challengeButton"};
    TableController::ArrangementView _arrangement;
    /// The front hand's comes first.
    Numbered<Node> _handRanks{*this, "handRank"};
    /// The result's pill, whose picture the marks choose.
    Node _result{*this, "winLoseAmount"};
    Node _self{*this, "."};
    Node _winMark{*this, "winMark"};
    Node _loseMark{*this, "loseMark"};
    /// The shoot is heard even when the table's sounds are muted.
    AudioSource _shootAudio;
    /// At each seat, by its number, under every seat, so that the hit lies behind the target's plate. Made with the
    /// scene, since making one in the frame of the shoot would hold that frame up.
    std::deque<Shoot> _shoots;
};

} // namespace Nimbra::Capsa
