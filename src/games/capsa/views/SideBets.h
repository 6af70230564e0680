#pragma once

#include "engine/Engine.h"

namespace Nimbra {
class ClientManager;
}

namespace Nimbra::Capsa {

/// Side bets between two players. The client only names the two; the server fixes the amount.
class SideBets : public Actor {
public:
    explicit SideBets(ClientManager& table);

    /// Offers the player a challenge button for each opponent, once the player's name is known.
    Routine SetSideBetUI();
    void ClearSideBetUI();

    /// Writes each name on the seat that comes with it.
    void AssignSideBet(int seatNumber1, const QString& username1, int seatNumber2, const QString& username2);
    /// Takes a departed player's name off every seat.
    void CancelSideBet(const QString& username);
    /// The amount is signed.
    void SideBetResult(int seatNumber, const Decimal& moneyAmount);

private:
    std::vector<int> MyOpponents() const;
    void SendSideBet(int seatNumber);

    ClientManager& _table;
};

} // namespace Nimbra::Capsa
