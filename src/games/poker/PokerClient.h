#pragma once

#include "framework/packets/JackpotPackets.h"
#include "games/poker/protocol/OpCodes.h"
#include "games/poker/protocol/Packets.h"
#include "room/client/BettingClient.h"

namespace Nimbra::Poker::Client {

// The poker table is built of the card room's parts, and speaks of them by their own names.
using namespace Room::Client;
using Shared::ClientToServer;

/// The room and the player, as the welcome gave them.
struct RoomAndUserInfo : RoomInfo {
    RoomAndUserInfo() = default;
    explicit RoomAndUserInfo(const JoinedGameServerPacket& welcome);

    PokerGame::RoomRank RoomRank{}; ///< 0 at a private table.
    bool Omaha{};
    bool PrivatePoker{};
    std::int32_t JackPotPrice{};
    std::int32_t BonusMinPrice{};
    std::int32_t BonusMaxPrice{};
};

/// The poker events of joining a hand that is under way, beyond those of BettingClient.
struct IPokerSyncClient {
    Event<> SyncBoughtJackpot;
    Event<int> SyncBoughtBonus;
    Event<Shared::SyncGameSessionPacket> SyncGameSession;
    Event<Shared::SyncGameSessionParticipantPacket> SyncGameSessionParticipant;
};

/// The poker events of a hand, beyond those of BettingClient.
struct IPokerMessageHandler {
    Event<int> UpdateJackpotAmount;
    Event<Shared::WinJackpotPacket> WinJackpot;
    Event<Shared::WinBonusPacket> WinBonus;
    Event<> NotifyYouBuyingBonus;
    Event<PokerAllJackpotWinEventPacket> NotifyAllJackpotWinEvent;
    Event<Shared::AllGameStartPacket> GameStartAll;
    Event<Shared::ParticipantGameStartPacket> GameStartParticipant;
    Event<Shared::HandCardPacket> HandCard;
    Event<int> OnDealCommunityCard;
    Event<Shared::PlayerWinPotPacket> PlayerWinPot;
    Event<Shared::SplitPotToPlayerPacket> SplitPotToPlayer;
    Event<QString> YourHandCardHint;
};

/// The client of the Hold'em, Omaha and private tables.
class PokerClient final : public BettingClient, public IPokerSyncClient, public IPokerMessageHandler {
public:
    /// The one table size that has places of its own; every other is drawn with nine.
    static constexpr int SmallTable = static_cast<int>(PrivatePokerGame::SeatCount::Five);

    PokerClient();

    [[nodiscard]] const RoomAndUserInfo& Info() const override { return _info; }
    [[nodiscard]] int SeatLimit() const override;
    static SliderClamping::Amount GetClampingAmount(const RoomAndUserInfo& info);

private:
    SliderClamping::Amount ReadWelcome(const JoinedGameServerPacket& welcome) override;
    void HandleGameMessage(const IncommingMessage& message) override;
    void OnSitDownRefused() override;
    void HandleSyncMessage(const IncommingMessage& message);
    void HandleHandMessage(const IncommingMessage& message);
    void CheckSession(const Shared::SyncGameSessionPacket& session) const;

    RoomAndUserInfo _info;
};

} // namespace Nimbra::Poker::Client
