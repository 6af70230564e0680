/*
 * Derives the Bandar Sakong room presets from a single number, the minimum bet, and registers the
 * game with its table class. ThreeLevels supplies the levels for an agent, and the rank is added
 * to the properties afterwards.
 */
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "standin/cardroom/StakeLevels.h"
#include "standin/sakong/BandarSakongTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = BandarSakongGame::RoomPropertiesKey;
using Nimbra::Extensions::ToStringWithCommas;

/// The most bet is ten times the least, and the banker's least buy-in a hundred times.
RoomPreset LevelOf(std::int64_t minimumBet) {
    // A minimum bet of 100 gives a buy-in of 1000 and a banker's buy-in of 10,000.
    RoomPreset room{.SeatCount = BandarSakong::Shared::SeatCount,
                    .OpponentCount = 5,
                    .MinimumBuyIn = 10 * minimumBet,
                    .DealerMinimumBuyIn = 100 * minimumBet};
    room.QuickSeatTexts = {ToStringWithCommas(minimumBet), ToStringWithCommas(room.MinimumBuyIn),
                           ToStringWithCommas(room.DealerMinimumBuyIn)};
    // The maximum bet is taken from the minimum buy-in, so changing the one changes the other.
    room.Properties = {{Key::MinimumBet, QString::number(minimumBet)},
                       {Key::MaximumBet, QString::number(room.MinimumBuyIn)},
                       {Key::Bandar, QString::number(room.DealerMinimumBuyIn)}};
    return room;
}

} // namespace

void AddBandarSakongGame(GameRegistry& games) {
    const auto presets = [](const QString& agent) {
        std::vector<RoomPreset> rooms = ThreeLevels(agent, LevelOf);
        // The rank is not known inside LevelOf, so its property is written here from the finished
        // preset.
        for (RoomPreset& room : rooms)
            room.Properties[Key::RoomRank] = QString::number(room.Rank);
        return rooms;
    };
    games[GameType::BandarSakong] = {presets, MakeTable<BandarSakongTable>};
}

} // namespace Nimbra::StandIn
