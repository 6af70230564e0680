#pragma once

#include "framework/net/Packet.h"

// How the administration tool steers its robot players. The client speaks none of it.

namespace Nimbra::Admin {

/// Names a robot in a room.
struct RobotControlPacket {
    std::int32_t UserId{};
    std::int32_t ServerProcessId{};
    void Fields(auto& wire) { wire(UserId, ServerProcessId); }
};

/// Seats a robot.
struct AdminToMasterRobotTakeSeatPacket : RobotControlPacket {
    std::uint8_t Seat{};
    std::int64_t SitInMoney{};
    std::uint8_t RobotSettingId{};

    void Fields(auto& wire) {
        RobotControlPacket::Fields(wire);
        wire(Seat, SitInMoney, RobotSettingId);
    }
};

/// Has a robot place a bonus bet.
struct RobotBuyBonusPacket : RobotControlPacket {
    std::int64_t BuyAmount{};

    void Fields(auto& wire) {
        RobotControlPacket::Fields(wire);
        wire(BuyAmount);
    }
};

/// Has a robot chat.
struct RobotSendChatPacket : RobotControlPacket {
    QString ChatMessage;

    void Fields(auto& wire) {
        RobotControlPacket::Fields(wire);
        wire(ChatMessage);
    }
};

/// A robot's wallets and habits.
struct RobotInformationPacket {
    std::int32_t UserId{};
    QString Username;
    Decimal GlobalMoney;
    Decimal CasualMoney;
    bool IsSittingOnAnyTable{};
    bool PokerIsPanicMode{};
    bool PokerIsBuyingJackpot{};
    bool PokerIsBuyingBonus{};
    std::int64_t PokerBuyingBonusAmount{};
    bool DominoIsBuyingJackpot{};
    bool DominoIsBuyingBonus{};
    std::int64_t DominoBuyingBonusAmount{};

    void Fields(auto& wire) {
        wire(UserId, Username, GlobalMoney, CasualMoney, IsSittingOnAnyTable, PokerIsPanicMode, PokerIsBuyingJackpot,
             PokerIsBuyingBonus, PokerBuyingBonusAmount, DominoIsBuyingJackpot, DominoIsBuyingBonus,
             DominoBuyingBonusAmount);
    }
};

/// Sets a robot's habits.
struct UpdateRobotConfigPacket {
    std::int32_t UserId{};
    bool IsSittingOnAnyTable{};
    bool PokerIsPanicMode{};
    bool PokerIsBuyingJackpot{};
    bool PokerIsBuyingBonus{};
    std::int64_t PokerBuyingBonusAmount{};
    bool DominoIsBuyingJackpot{};
    bool DominoIsBuyingBonus{};
    std::int64_t DominoBuyingBonusAmount{};

    void Fields(auto& wire) {
        wire(UserId, IsSittingOnAnyTable, PokerIsPanicMode, PokerIsBuyingJackpot, PokerIsBuyingBonus,
             PokerBuyingBonusAmount, DominoIsBuyingJackpot, DominoIsBuyingBonus, DominoBuyingBonusAmount);
    }
};

/// Sets a robot's wallet on one currency server.
struct UpdateRobotMoneyPacket {
    std::int32_t UserId{};
    Decimal Money;
    QString AgentName;
    void Fields(auto& wire) { wire(UserId, Money, AgentName); }
};

/// Sets how many robots a room takes.
struct UpdateRobotLimitCountPacket {
    std::int32_t ServerProcessId{};
    std::int32_t Count{};
    void Fields(auto& wire) { wire(ServerProcessId, Count); }
};

/// Opens or closes a room to robots.
struct UpdateRobotAllowSeatPacket {
    std::int32_t ServerProcessId{};
    bool toValue{};
    void Fields(auto& wire) { wire(ServerProcessId, toValue); }
};

} // namespace Nimbra::Admin
