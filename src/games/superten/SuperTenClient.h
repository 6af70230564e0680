#pragma once

#include "games/superten/protocol/OpCodes.h"
#include "games/superten/protocol/Packets.h"
#include "room/client/BettingClient.h"

namespace Nimbra::SuperTen::Client {

// The SuperTen table is built of the card room's parts, and speaks of them by their own names.
using namespace Room::Client;
using Room::SittingPlayerInfoPacket;
using Shared::ClientToServer;

/// The room and the player, as the welcome gave them.
struct RoomAndUserInfo : RoomInfo {
    RoomAndUserInfo() = default;
    explicit RoomAndUserInfo(const JoinedGameServerPacket& welcome);

    SuperTenGame::RoomRank RoomRank{};
};

/// The SuperTen events of joining a round that is under way, beyond those of BettingClient.
struct ISuperTenSyncClient {
    Event<Shared::SyncGameSessionPacket> SyncGameSession;
    Event<Shared::ParticipantGameStartPacket> SyncGameSessionParticipant;
    Event<int> SyncDealThirdCardParticipant;
};

/// The SuperTen events of a round, beyond those of BettingClient.
struct ISuperTenMessageHandler {
    Event<Shared::AllGameStartPacket> GameStartAll;
    Event<Shared::ParticipantGameStartPacket> GameStartParticipant;
    Event<> DealThirdCardAll;
    Event<int> DealThirdCardParticipant;
    Event<QString> HandCardHint;
    Event<Shared::HandCardPacket> PlayerHandCardId;
    Event<Shared::PlayerWinPotPacket> PlayerWinPot;
};

/// The client of the SuperTen table: poker's betting with two streets and three cards.
class SuperTenClient final : public BettingClient, public ISuperTenSyncClient, public ISuperTenMessageHandler {
public:
    SuperTenClient();

    [[nodiscard]] const RoomAndUserInfo& Info() const override { return _info; }
    [[nodiscard]] int SeatLimit() const override { return Shared::SeatCount; }
    static SliderClamping::Amount GetClampingAmount(const RoomAndUserInfo& info);

    void WhenYouAreDealt(auto& owner, auto handler) const {
        Both(GameStartParticipant, SyncGameSessionParticipant, owner, handler);
    }

private:
    SliderClamping::Amount ReadWelcome(const JoinedGameServerPacket& welcome) override;
    void HandleGameMessage(const IncommingMessage& message) override;
    void HandleSyncMessage(const IncommingMessage& message);
    void HandleRoundMessage(const IncommingMessage& message);
    /// The bar's maximum is the chips in front of the seat.
    void RelayTurn(const IncommingMessage& message, Event<Room::YourActionTurnPacket>& event) const;
    /// A turn with the time left, live or as the player joins.
    void RelayRunningTurn(const IncommingMessage& message);

    RoomAndUserInfo _info;
};

} // namespace Nimbra::SuperTen::Client
