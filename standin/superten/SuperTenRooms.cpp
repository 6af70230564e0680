#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "standin/superten/SuperTenTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = SuperTenGame::RoomPropertiesKey;
using Nimbra::Extensions::ToStringWithCommas;

constexpr std::array RankNames{"Small", "Medium", "Large"};
constexpr std::array RankFactors{1, 5, 10};

/// Buy-ins from 20 to 200 blinds.
std::vector<RoomPreset> Presets(const QString& agent) {
    const int lowestBlind = agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
    std::vector<RoomPreset> rooms;
    for (std::size_t level = 0; level < RankNames.size(); ++level) {
        const std::int64_t blind = std::int64_t{lowestBlind} * RankFactors.at(level);
        RoomPreset room{.SettingName = RankNames.at(level),
                        .Rank = static_cast<std::int32_t>(level) + 1,
                        .SeatCount = SuperTen::Shared::SeatCount,
                        .OpponentCount = 4,
                        .MinimumBuyIn = 20 * blind,
                        .MaximumBuyIn = 200 * blind};
        room.Properties = {{Key::MinimumBuyIn, QString::number(room.MinimumBuyIn)},
                           {Key::MaximumBuyIn, QString::number(room.MaximumBuyIn)},
                           {Key::Blind, QString::number(blind)},
                           {Key::RoomRank, QString::number(room.Rank)}};
        room.QuickSeatTexts = {ToStringWithCommas(room.MinimumBuyIn), ToStringWithCommas(room.MaximumBuyIn),
                               ToStringWithCommas(blind)};
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace

void AddSuperTenGame(GameRegistry& games) {
    games[GameType::SuperTen] = {Presets, MakeTable<SuperTenTable>};
}

} // namespace Nimbra::StandIn
