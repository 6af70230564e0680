#pragma once

#include "framework/packets/GameServerPackets.h"

namespace Nimbra::Room::Client {

/// What every card room takes from its welcome. A game derives its `RoomAndUserInfo` from this.
struct RoomInfo {
    RoomInfo() = default;
    explicit RoomInfo(const JoinedGameServerPacket& welcome);

    std::int32_t UserId{};
    QString UserName;
    QString ProfilePictureUrl;
    QString AgentName;
    QString RoomName;
    std::uint8_t SeatCount{};
    bool AllowSitIn{};

    /// The room's keys "a", "b" and "c". A maximum of 0 or less means no limit.
    std::int32_t MinimumBuyIn{};
    std::int32_t MaximumBuyIn{};
    std::int32_t Blind{};

    bool DisplayDecimal{};
    bool Global{};
    bool Casual{};
    bool Usd{};

    /// An amount as this room shows it: with two decimals on the "usd" server, and whole elsewhere.
    [[nodiscard]] QString Format(const Decimal& amount) const;

    /// A room key's number. One that is missing or is no number counts as 0, with a warning.
    static std::int32_t Property(const JoinedGameServerPacket& welcome, const QString& key);
};

} // namespace Nimbra::Room::Client
