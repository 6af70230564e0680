#pragma once

#include "games/capsa/rules/HandEvaluator.h"
#include "standin/tablecontroller/FamilyTable.h"

#include <set>

namespace Nimbra::StandIn {

/// Each seat that bets plays its best five of seven cards against the dealer's, for the bet, even money; a tie is a
/// push. The dealer at seat 0 pays and takes every bet. The bonus pays on the player's own two cards alone.
class PokerDealerTable final : public FamilyTable {
public:
    explicit PokerDealerTable(const TableSetup& setup);

private:
    Routine PlayRound() override;
    void DescribeRoom(Guest& guest) override;
    void DescribeSeat(Guest& guest, int seatNumber) override;
    void DescribeRound(Guest& guest) override;
    void OnGameMessage(int seatNumber, const IncommingMessage& message) override;

    void SetBet(int seatNumber, std::int32_t amount);
    void BuyBonus(int seatNumber, std::int32_t price);
    void PlaceOpponentBets();
    void Deal();
    void ShowHands();
    void Settle();

    std::map<int, TableController::Cards> _hands;
    std::map<int, std::int32_t> _bonuses;
    TableController::Cards _community;
    std::set<int> _shown;
    /// The players who have ended their peek.
    std::set<int> _readyToShow;
    std::int32_t _gameId = 1000;
};

/// The bonus code of two cards, or 0, and what it pays for each unit of the price.
std::pair<std::int32_t, int> BonusOf(const TableController::Cards& twoCards);

void AddPokerDealerGame(GameRegistry& games);

} // namespace Nimbra::StandIn
