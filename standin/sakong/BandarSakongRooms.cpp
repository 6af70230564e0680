#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "standin/sakong/BandarSakongTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = BandarSakongGame::RoomPropertiesKey;
using Nimbra::Extensions::ToStringWithCommas;

constexpr std::array RankNames{"Small", "Medium", "Large"};
constexpr std::array RankFactors{1, 5, 10};

/// The least bet; the most is ten times that and the banker's least buy-in a hundred times.
std::vector<RoomPreset> Presets(const QString& agent) {
    const int lowestBet = agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
    std::vector<RoomPreset> rooms;
    for (std::size_t level = 0; level < RankNames.size(); ++level) {
        const std::int64_t minimumBet = std::int64_t{lowestBet} * RankFactors.at(level);
        RoomPreset room{.SettingName = RankNames.at(level),
                        .Rank = static_cast<std::int32_t>(level) + 1,
                        .SeatCount = BandarSakong::Shared::SeatCount,
                        .OpponentCount = 5,
                        .MinimumBuyIn = 10 * minimumBet,
                        .DealerMinimumBuyIn = 100 * minimumBet};
        room.Properties = {{Key::MinimumBet, QString::number(minimumBet)},
                           {Key::MaximumBet, QString::number(room.MinimumBuyIn)},
                           {Key::Bandar, QString::number(room.DealerMinimumBuyIn)},
                           {Key::RoomRank, QString::number(room.Rank)}};
        room.QuickSeatTexts = {ToStringWithCommas(minimumBet), ToStringWithCommas(room.MinimumBuyIn),
                               ToStringWithCommas(room.DealerMinimumBuyIn)};
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace

void AddBandarSakongGame(GameRegistry& games) {
    games[GameType::BandarSakong] = {Presets, MakeTable<BandarSakongTable>};
}

} // namespace Nimbra::StandIn
