#pragma once

#include "games/baccarat/views/BetAreas.h"
#include "standin/tablecontroller/FamilyTable.h"

namespace Nimbra::StandIn {

/// Baccarat from a shoe of two decks, with the usual rules for a third card. Player pays even, Banker 0.95, Tie 8
/// (Player and Banker bets are then returned) and either pair 11. In a dealer room the banker at seat 0 pays and takes
/// every bet; otherwise the house does.
class BaccaratTable final : public FamilyTable {
public:
    explicit BaccaratTable(const TableSetup& setup);

private:
    Routine PlayRound() override;
    void DescribeSeat(Guest& guest, int seatNumber) override;
    void DescribeRound(Guest& guest) override;
    void OnGameMessage(int seatNumber, const IncommingMessage& message) override;

    void SetBets(int seatNumber, const Baccarat::Bets& bets);
    void PlaceOpponentBets();
    void AnnounceTotals();
    TableController::Card Draw();
    void Deal();
    void DrawThirdCards();
    QString Result() const;
    void Settle();

    std::map<int, Baccarat::Bets> _bets;
    TableController::Cards _shoe;
    QStringList _history;
    TableController::Cards _player;
    TableController::Cards _banker;
    bool _isLastRound = false;
};

/// The points of a Baccarat hand: the last digit of its total, with court cards and tens 0 and an ace 1.
int PointsOf(const TableController::Cards& hand);
/// Whether the Banker, with two cards, draws a third after the Player's; `playerThird` is null if the Player stood.
bool BankerDraws(int bankerPoints, std::optional<TableController::Card> playerThird);

void AddBaccaratGames(GameRegistry& games);

} // namespace Nimbra::StandIn
