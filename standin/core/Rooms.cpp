/*
 * Builds the fixed list of rooms once, then finds rooms in it by game, currency server, setting or
 * id.
 */
#include "standin/core/Rooms.h"

#include "standin/core/Accounts.h"

#include <algorithm>

namespace Nimbra::StandIn {
namespace {

constexpr int RoomsPerLevel = 3;
constexpr std::array Places{"Monaco", "Macau", "Bali", "Lisboa", "Hanoi", "Phuket", "Rio"};

} // namespace

Rooms::Rooms(const GameRegistry& games) {
    for (const auto& [type, game] : games) {
        for (const QString agent : Agents) {
            // Settings count from 1 afresh for each game and agent, while ids run on through the
            // whole list.
            std::uint8_t settingId = 0;
            for (const RoomPreset& preset : game.Presets(agent)) {
                ++settingId;
                for (int copy = 0; copy < RoomsPerLevel; ++copy) {
                    const auto id = static_cast<std::int32_t>(_rooms.size()) + 1;
                    // The size before the insertion gives both parts: 0 makes "Monaco 1", and 7
                    // wraps round to "Monaco 8".
                    const QString name = Places[_rooms.size() % Places.size()] + QStringLiteral(" %1").arg(id);
                    // Adding at the end of a deque leaves earlier rooms in place, which tickets
                    // and tables need as they point to them.
                    _rooms.push_back({preset, id, type, agent, name, settingId});
                }
            }
        }
    }
}

std::vector<RoomInfo*> Rooms::Of(GameType type, const QString& agent) {
    std::vector<RoomInfo*> rooms;
    for (RoomInfo& room : _rooms) {
        if (room.Type == type && room.Agent == agent)
            rooms.push_back(&room);
    }
    return rooms;
}

RoomInfo* Rooms::FindById(std::int32_t id) {
    const auto found = std::ranges::find(_rooms, id, &RoomInfo::Id);
    return found == _rooms.end() ? nullptr : &*found;
}

// Several copies share a setting; the first one is returned, or null if there is none.
RoomInfo* Rooms::FindBySetting(GameType type, const QString& agent, std::int32_t settingId) {
    const auto rooms = Of(type, agent);
    const auto found = std::ranges::find(rooms, settingId, &RoomInfo::SettingId);
    return found == rooms.end() ? nullptr : *found;
}

} // namespace Nimbra::StandIn
