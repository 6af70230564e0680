#pragma once

#include "games/tablecontroller/TableClient.h"

namespace Nimbra {
class ClientManager;
}

namespace Nimbra::Capsa {

/// The game-server client of both kinds of Capsa room.
class CapsaClientImplementation final : public TableController::TableClient {
public:
    explicit CapsaClientImplementation(ClientManager& clientManager);

    /// The whole bet, not the last chip.
    void SendBetAmount(std::int32_t betAmount, const QString& username);
    void ClearBet();
    void SendSideBet(int seatNumber1, const QString& username1, int seatNumber2, const QString& username2);
    void SubmitCards(const QString& username, const QString& stringOfCards);

private:
    TableController::RoomRules SetUpRoom(const JoinedGameServerPacket& packet) override;
    void HandleBetMessages();
    void HandleCardMessages();

    ClientManager& _clientManager;
};

} // namespace Nimbra::Capsa
