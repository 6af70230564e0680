#pragma once

#include "games/sakong/protocol/OpCodes.h"
#include "games/sakong/protocol/Packets.h"
#include "room/client/RoomClient.h"

namespace Nimbra::BandarSakong::Client {

// The Bandar Sakong table is built of the card room's parts, and speaks of them by their own names.
using namespace Room::Client;
using Room::SittingPlayerInfoPacket;
using Room::UpdateSittingChipsPacket;
using Shared::ClientToServer;

/// The room and the player, as the welcome gave them. The room's keys are "a" the least bet, "b" the most, which is
/// also a player's least buy-in, and "c" the banker's least buy-in.
struct RoomAndUserInfo : RoomInfo {
    RoomAndUserInfo() = default;
    explicit RoomAndUserInfo(const JoinedGameServerPacket& welcome);

    BandarSakongGame::RoomRank RoomRank{};
    std::int32_t MinimumBet{};
    std::int32_t MaximumBet{};
    std::int32_t Bandar{};
};

/// The events of joining a round that is under way.
struct IBandarSakongSyncClient {
    Event<Shared::SubmitBetPacket> SyncBetAtSeat;
    Event<Shared::AllGameStartPacket> SyncGameSession;
    Event<Shared::ParticipantGameStartPacket> SyncGameSessionParticipant;
    Event<int> SyncGameSessionTimeLeft; ///< Seconds.
    Event<Shared::HandCardPacket> SyncGameSessionShowPlayerHandCard;
};

/// The events of a round.
struct IBandarSakongMessageHandler {
    Event<Shared::SubmitBetPacket> SubmitBet;
    Event<int> RemoveBet;
    Event<> ClearBet;
    Event<Shared::AllGameStartPacket> GameStartAll;
    Event<Shared::ParticipantGameStartPacket> GameStartParticipant;
    Event<int> StartGameSessionTimer; ///< Seconds.
    Event<> TimesUp;
    Event<int> DealerWin;
    Event<int> BettingPlayerWin;
    Event<Shared::ShowWinAmountPacket> ShowWinAmount;
    Event<> GameEnd;
    Event<Shared::HandCardPacket> ShowPlayerHandCard;
    Event<Decimal> UpdateFreeJackpotAmount;
    Event<Shared::WinFreeJackpotPacket> WinFreeJackpot;
};

/// The client of the Bandar Sakong table, where seat 0 is the banker's.
class BandarSakongClient final : public RoomClient, public IBandarSakongSyncClient, public IBandarSakongMessageHandler {
public:
    BandarSakongClient();

    [[nodiscard]] const RoomAndUserInfo& Info() const override { return _info; }
    [[nodiscard]] int SeatLimit() const override { return Shared::SeatCount; }
    static SliderClamping::Amount GetClampingAmount(const RoomAndUserInfo& info);

    void WhenRoundStarts(auto& owner, auto handler) const { Both(GameStartAll, SyncGameSession, owner, handler); }
    void WhenHandIsShown(auto& owner, auto handler) const {
        Both(ShowPlayerHandCard, SyncGameSessionShowPlayerHandCard, owner, handler);
    }

private:
    SliderClamping::Amount ReadWelcome(const JoinedGameServerPacket& welcome) override;
    void HandleGameMessage(const IncommingMessage& message) override;
    void HandleSyncMessage(const IncommingMessage& message);
    void HandleRoundMessage(const IncommingMessage& message);

    RoomAndUserInfo _info;
};

} // namespace Nimbra::BandarSakong::Client
