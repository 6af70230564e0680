/*
 * Derives a card game's three rooms from the least stake of its currency server.
 */
#include "standin/cardroom/StakeLevels.h"

namespace Nimbra::StandIn {

std::int64_t LowestStake(const QString& agent) {
    return agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
}

std::vector<RoomPreset> ThreeLevels(const QString& agent,
                                    const std::function<RoomPreset(std::int64_t stake)>& levelOf) {
    constexpr std::array Names{"Small", "Medium", "Large"};
    constexpr std::array Factors{1, 5, 10};
    std::vector<RoomPreset> rooms;
    for (std::size_t level = 0; level < Names.size(); ++level) {
        // On "casual" the stakes come to 10, 50 and 100. Name and rank are written afterwards, so
        // whatever levelOf put there is lost.
        RoomPreset& room = rooms.emplace_back(levelOf(LowestStake(agent) * Factors.at(level)));
        room.SettingName = Names.at(level);
        room.Rank = static_cast<std::int32_t>(level) + 1;
    }
    return rooms;
}

} // namespace Nimbra::StandIn
