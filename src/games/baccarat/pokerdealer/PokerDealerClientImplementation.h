#pragma once

#include "games/tablecontroller/TableClient.h"

namespace Nimbra::PokerDealer {

class ClientManager;

/// The game-server client of the Poker Dealer table.
class PokerDealerClientImplementation final : public TableController::TableClient {
public:
    explicit PokerDealerClientImplementation(ClientManager& clientManager);

    /// The whole bet, not the last chip.
    void SendBetAmount(std::int32_t betAmount, const QString& username);
    void ShowCards();
    void RequestBuyBonus(std::int32_t amount);
    void RequestCancelBonus();
    void SendAction();

private:
    TableController::RoomRules SetUpRoom(const JoinedGameServerPacket& packet) override;
    void HandleTableMessages();
    void HandleRoundMessages();

    ClientManager& _clientManager;
};

/// The chip buttons that a room shows.
std::vector<int> CoinsOf(const QString& agentName, std::int32_t maxBet);

} // namespace Nimbra::PokerDealer
