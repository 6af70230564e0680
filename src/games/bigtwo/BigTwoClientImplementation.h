/*
 * Declares the client that sends a player's moves to the server and routes the table's messages to
 * the manager.
 */
#pragma once

#include "games/tablecontroller/TableClient.h"

namespace Nimbra {
// The name is enough for a reference; the manager's full type is needed only in the source file.
class BigTwoClientManager;
}

namespace Nimbra::BigTwo {

/// The game-server client of the Big Two table.
class BigTwoClientImplementation final : public TableController::TableClient {
public:
    explicit BigTwoClientImplementation(BigTwoClientManager& clientManager);

    void SubmitCards(const QString& username, const QString& stringOfCards);
    void RequestPass(const QString& username);
    void RequestNotAway(const QString& username);
    void RequestBuyJackpot(const QString& username, bool status);

private:
    TableController::RoomRules SetUpRoom(const JoinedGameServerPacket& packet) override;
    void HandleTableMessages();
    void HandleTurnMessages();
    void HandleCardMessages();

    BigTwoClientManager& _clientManager;
};

} // namespace Nimbra::BigTwo
