/*
 * Builds the lists of rooms offered for three kinds of games, one list for each agent and three
 * rooms in each. Every function looks up the agent's stakes or bets, asks the game's own RulesOf
 * for the minimums, and writes the result down three times: as fields, as properties under the
 * game's keys, and as texts for the quick seat. The three forms must agree, since different
 * readers may use them. An unknown agent makes the lookup throw.
 */
#include "standin/tablecontroller/Presets.h"

#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/rules/RoomLimits.h"
#include "games/capsa/rules/RoomLimits.h"

namespace Nimbra::StandIn {
namespace {

using Extensions::ToStringWithCommas;

constexpr std::array RankNames{"Small", "Medium", "Large"};

// Three opponents in four seats leave one for the player. The level counts from 0 and the rank
// from 1; a level above 2 has no name, and at() throws.
RoomPreset FourSeats(std::size_t level, const TableController::RoomRules& rules) {
    return {.SettingName = RankNames.at(level),
            .Rank = static_cast<std::int32_t>(level) + 1,
            .SeatCount = 4,
            .OpponentCount = 3,
            .MinimumBuyIn = rules.SeatMinimum,
            .DealerMinimumBuyIn = rules.DealerMinimum};
}

} // namespace

std::vector<RoomPreset> StakeRooms(const QString& agent) {
    namespace Key = CapsaGame::Player::RoomPropertiesKey;
    // From the smallest stakes to the largest, as the position decides the room's name and rank.
    const std::map<QString, std::array<std::int32_t, 3>> stakesByAgent{
        {"global", {200, 1000, 5000}}, {"casual", {10, 50, 200}}, {"usd", {1, 5, 10}}};
    std::vector<RoomPreset> rooms;
    for (const std::int32_t stakes : stakesByAgent.at(agent)) {
        // The size of the list before push_back is the level: 0 for the first room, which becomes
        // rank 1.
        RoomPreset room = FourSeats(rooms.size(), Capsa::RulesOf({.capsaDealer = false, .stakes = stakes}, {}, agent));
        // The minimum here is the one worked out by the rules, whereas the two functions below put
        // the least bet under their key of the same name.
        room.Properties = {{Key::MinimunBuyIn, QString::number(room.MinimumBuyIn)},
                           {Key::Stake, QString::number(stakes)},
                           {Key::RoomRank, QString::number(room.Rank)}};
        room.QuickSeatTexts = {ToStringWithCommas(room.MinimumBuyIn), ToStringWithCommas(stakes)};
        rooms.push_back(room);
    }
    return rooms;
}

std::vector<RoomPreset> CapsaDealerRooms(const QString& agent) {
    namespace Key = CapsaGame::Dealer::RoomPropertiesKey;
    // Pairs of least and largest bet.
    const std::map<QString, std::vector<std::pair<std::int32_t, std::int32_t>>> betsByAgent{
        {"global", {{1000, 5000}, {5000, 25'000}, {10'000, 100'000}}},
        {"casual", {{10, 500}, {100, 1000}, {500, 5000}}},
        {"usd", {{1, 10}, {5, 80}, {10, 200}}}};
    std::vector<RoomPreset> rooms;
    for (const auto& [minBet, maxBet] : betsByAgent.at(agent)) {
        RoomPreset room = FourSeats(rooms.size(), Capsa::RulesOf({.minBet = minBet, .maxBet = maxBet}, {}, agent));
        // The least bet goes under the minimum key, while the seat's minimum from the rules stays
        // in the field only. The dealer's minimum is the same in the field, the property and the
        // text.
        room.Properties = {{Key::MinimunBuyIn, QString::number(minBet)},
                           {Key::MaximunBuyIn, QString::number(maxBet)},
                           {Key::Dealer_, QString::number(room.DealerMinimumBuyIn)},
                           {Key::RoomRank, QString::number(room.Rank)}};
        room.QuickSeatTexts = {ToStringWithCommas(minBet), ToStringWithCommas(maxBet),
                               ToStringWithCommas(room.DealerMinimumBuyIn)};
        rooms.push_back(room);
    }
    return rooms;
}

std::vector<RoomPreset> BaccaratRooms(const QString& agent, bool hasBanker) {
    namespace Key = BaccaratDealerGame::RoomPropertiesKey;
    const std::map<QString, std::vector<std::pair<std::int32_t, std::int32_t>>> betsByAgent{
        {"global", {{1000, 50'000}, {5000, 250'000}, {20'000, 1'000'000}}},
        {"casual", {{10, 500}, {50, 2500}, {200, 10'000}}},
        {"usd", {{1, 50}, {5, 250}, {20, 1000}}}};
    std::vector<RoomPreset> rooms;
    for (const auto& [minBet, maxBet] : betsByAgent.at(agent)) {
        // The rules must be told whether there is a banker, because the minimums are taken from
        // them.
        const auto rules =
            Baccarat::RulesOf({.baccaratDealer = hasBanker, .minBet = minBet, .maxBet = maxBet}, {}, agent);
        const auto level = rooms.size();
        RoomPreset room{.SettingName = RankNames.at(level),
                        .Rank = static_cast<std::int32_t>(level) + 1,
                        .SeatCount = static_cast<std::uint8_t>(hasBanker ? 9 : 8),
                        .OpponentCount = 5,
                        .MinimumBuyIn = rules.SeatMinimum,
                        .DealerMinimumBuyIn = hasBanker ? rules.DealerMinimum : 0};
        room.Properties = {{Key::MinimunBuyIn, QString::number(minBet)},
                           {Key::MaximunBuyIn, QString::number(maxBet)},
                           {Key::RoomRank, QString::number(room.Rank)}};
        // Without a banker the key is left out altogether rather than set to 0, and the quick seat
        // likewise gets two texts instead of three.
        if (hasBanker)
            room.Properties[Key::Dealer_] = QString::number(room.DealerMinimumBuyIn);
        room.QuickSeatTexts = {ToStringWithCommas(minBet), ToStringWithCommas(maxBet)};
        if (hasBanker)
            room.QuickSeatTexts.push_back(ToStringWithCommas(room.DealerMinimumBuyIn));
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace Nimbra::StandIn
