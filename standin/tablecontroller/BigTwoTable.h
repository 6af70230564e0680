#pragma once

#include "games/bigtwo/rules/HandEvaluator.h"
#include "standin/tablecontroller/FamilyTable.h"

#include <set>

namespace Nimbra::StandIn {

/// The lowest card leads. Each loser pays the winner a stake for every card left, or two with ten or more left.
/// A player who lets a turn run out passes, or leads the least that can be led.
class BigTwoTable final : public FamilyTable {
public:
    explicit BigTwoTable(const TableSetup& setup);

private:
    Routine PlayRound() override;
    void DescribeSeat(Guest& guest, int seatNumber) override;
    void DescribeRound(Guest& guest) override;
    void OnGameMessage(int seatNumber, const IncommingMessage& message) override;

    /// Returns the seat that leads.
    int Deal();
    Routine PlayTurn(int seatNumber);
    int NextAfter(int seatNumber) const;
    void ClearTable();
    void Play(int seatNumber, const BigTwo::Cards& cards);
    void Pass(int seatNumber);
    void EndTurn(int seatNumber);
    void Settle(int winner);

    void BuyJackpot(int seatNumber);
    void PayJackpot(int seatNumber, BigTwo::JackpotHand hand);

    std::map<int, BigTwo::Cards> _hands;
    BigTwo::Cards _tableCards;
    int _lastToPlay = 0;
    std::optional<int> _inTurn;
    std::set<QString> _jackpotBuyers;
    std::int32_t _jackpot;
};

/// An opponent's play: as many cards as possible when leading, and otherwise the least that beats the table.
/// No cards are a pass.
BigTwo::Cards ChoosePlay(const BigTwo::Cards& hand, const BigTwo::Cards& tableCards);

void AddBigTwoGame(GameRegistry& games);

} // namespace Nimbra::StandIn
