#pragma once

#include "games/baccarat/views/BetAreas.h"
#include "games/tablecontroller/TableClient.h"

namespace Nimbra::Baccarat {

class ClientManager;

/// The game-server client of both kinds of Baccarat room.
class BaccaratClientImplementation final : public TableController::TableClient {
public:
    explicit BaccaratClientImplementation(ClientManager& clientManager);

    /// The whole bet, on all five areas.
    void SendBetAmount(const Bets& bets, const QString& username);

private:
    TableController::RoomRules SetUpRoom(const JoinedGameServerPacket& packet) override;
    void HandleTableMessages();
    void HandleRoundMessages();
    void HandleResultMessages();

    ClientManager& _clientManager;
};

} // namespace Nimbra::Baccarat
