/*
 * Fills the room record from the welcome packet, and derives from the agent's name both the
 * currency flags and the way amounts are written.
 */
#include "room/client/RoomInfo.h"

#include "engine/core/Log.h"
#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Room::Client {

namespace Key = PokerGame::RoomPropertiesKey;

// Members are initialised in the order of their declaration. The flags at the end read the member
// `AgentName`, so it must stay declared above them.
RoomInfo::RoomInfo(const JoinedGameServerPacket& welcome)
    : UserId(welcome.DatabaseUserId), UserName(welcome.Name), ProfilePictureUrl(welcome.ProfilePictureUrl),
      AgentName(welcome.AgentName), RoomName(welcome.RoomName), SeatCount(welcome.SeatCount),
      AllowSitIn(welcome.AllowSitIn), MinimumBuyIn(Property(welcome, Key::MinimumBuyIn)),
      MaximumBuyIn(Property(welcome, Key::MaximumBuyIn)), Blind(Property(welcome, Key::Blind)),
      DisplayDecimal(AgentName == CurrencyServer::Usd), Global(AgentName == CurrencyServer::Global),
      Casual(AgentName == CurrencyServer::Casual), Usd(AgentName == CurrencyServer::Usd) {}

QString RoomInfo::Format(const Decimal& amount) const {
    return Extensions::ToStringWithCommas(amount, DisplayDecimal);
}

std::int32_t RoomInfo::Property(const JoinedGameServerPacket& welcome, const QString& key) {
    const std::optional<std::int32_t> value = FindRoomProperty(welcome.RoomExtraProperties, key);
    if (!value)
        Log::Warning("The room has no number under the key " + key);
    // For `MaximumBuyIn` this 0 reads as "no limit", so a room without that key has no upper bound
    // on the buy-in.
    return value.value_or(0);
}

} // namespace Nimbra::Room::Client
