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

private:
    TableController::RoomRules SetUpRoom(const JoinedGameServerPacket& packet) override;
    void HandleBetMessages();
    void HandleCardMessages();

    ClientManager& _clientManager;
};

} // namespace Nimbra::Capsa
