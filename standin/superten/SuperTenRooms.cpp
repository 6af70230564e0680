/*
 * Turns a blind into a SuperTen room and registers the rooms together with their table. With a
 * blind of 50, the buy-in runs from 1,000 to 10,000. The same figures are kept as numbers and as
 * text properties, and SuperTenTable reads its blind back from the properties.
 */
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "standin/cardroom/StakeLevels.h"
#include "standin/superten/SuperTenTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = SuperTenGame::RoomPropertiesKey;
using Nimbra::Extensions::ToStringWithCommas;

/// Buy-ins from 20 to 200 blinds.
RoomPreset LevelOf(std::int64_t blind) {
    RoomPreset room{.SeatCount = SuperTen::Shared::SeatCount,
                    .OpponentCount = 4,
                    .MinimumBuyIn = 20 * blind,
                    .MaximumBuyIn = 200 * blind};
    room.QuickSeatTexts = {ToStringWithCommas(room.MinimumBuyIn), ToStringWithCommas(room.MaximumBuyIn),
                           ToStringWithCommas(blind)};
    room.Properties = {{Key::MinimumBuyIn, QString::number(room.MinimumBuyIn)},
                       {Key::MaximumBuyIn, QString::number(room.MaximumBuyIn)},
                       {Key::Blind, QString::number(blind)}};
    return room;
}

} // namespace

void AddSuperTenGame(GameRegistry& games) {
    const auto presets = [](const QString& agent) {
        std::vector<RoomPreset> rooms = ThreeLevels(agent, LevelOf);
        // LevelOf knows the blind but not the rank, so the rank joins the properties here, once
        // ThreeLevels has returned the rooms.
        for (RoomPreset& room : rooms)
            room.Properties[Key::RoomRank] = QString::number(room.Rank);
        return rooms;
    };
    games[GameType::SuperTen] = {presets, MakeTable<SuperTenTable>};
}

} // namespace Nimbra::StandIn
