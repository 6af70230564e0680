#pragma once

#include "games/baccarat/ShoeTable.h"
#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/rules/RoomLimits.h"
#include "games/baccarat/views/BetAreas.h"
#include "games/baccarat/views/HistoryBoard.h"
#include "games/baccarat/views/PeekRow.h"
#include "games/baccarat/views/Seat.h"

namespace Nimbra::Baccarat {

class BaccaratClientImplementation;

/// The Baccarat table, with or without a player banker at seat 0: the betting time, the peek, the deal of the two
/// hands, the results and the shoe. The server deals and judges; the client shows.
class ClientManager final : public ShoeTable {
public:
    ClientManager(Component& scene, Platform& platform);

    Numbered<Seat> seat{*this, "seat", *this};
    BetAreas Betting{*this};
    HistoryBoard History{*this};

    BaccaratClientImplementation& Server() const;

    /// Seat 0 is the banker's.
    bool baccaratDealer = true;

    void SetUpRoom(const RoomLimits& limits);
    void PlayerDetails(const BaccaratSequencedPacket::PlayerDetails& details);
    /// The table as a newcomer finds it. A second one replaces the first.
    void TableDetails(const BaccaratSequencedPacket::TableDetailPacket& table);

    void PreStartGame(std::uint8_t preStartPacket) override;
    /// The two cards that a bettor peeks at.
    void DistributeCards(const QString& cardDetails);
    void StartGame() override;
    /// The first deal, or a third card for either hand.
    Routine DistributeCardAnimation();
    void DistributeCardsAnimation() { _round.Add(DistributeCardAnimation()); }
    /// Ends the peek and lays both hands face up.
    void ShowCard();
    /// Turns the back card of the peek over.
    void FlipCard();

    void ScoringResult(int seatNumber, const Decimal& amount);
    void SideBetResult(int seatNumber, const Decimal& moneyAmount);
    void AssignCardDetails(int seatNumber, const QString& cardInString, const QString& handRanksInString);
    void OpenCard();
    void ClearCards() override;
    void StartNewGame() override;

private:
    void OnStoodUp() override { Betting.ResetAllBet(); }
    bool CanStandUp() const override;
    void UpdateButtons() override;
    bool HoldsBankerSeat() const { return baccaratDealer && MySeatNumber() == 0; }

    void InstantiateCards();
    Routine ShowPeekingCard();
    void ClosePeek();
    /// Lays the hand out at once: face down for a bettor who has not seen it while the peek runs, unless `faceUp`.
    void InstantiateHand(Hand& hand, bool faceUp) override;
    Routine InstantiateHandDelay(Hand& hand, bool waitsFirst);
    bool LaysFaceDown(const Hand& hand, bool countsPairs) const;
    Handle<Component> NewClosedCard();
    /// Flies the card to `target` and takes it off the table `removeAfter` from now.
    Routine Fly(Handle<Component> card, const Node& target, Seconds duration, std::optional<Seconds> removeAfter);

    Node _bettingPanel{*this, "bettingPanel"};

    /// Empty until this round's peek cards have come.
    QString _cardInString;
    TableController::Cards _rankInNumberCards;
    TaskSlot _peek;
};

} // namespace Nimbra::Baccarat
