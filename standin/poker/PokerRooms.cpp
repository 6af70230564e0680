/*
 * Builds the room presets for the poker games and registers them with the table class that plays
 * them. Each level is a multiple of a lowest blind that depends on the agent, and the buy-ins,
 * side bet prices and lobby texts follow from that one blind. The numbers go into the room's
 * properties as text, from which PokerTable reads its blind and prices again.
 */
#include "framework/ui/Extensions.h"
#include "standin/poker/PokerTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Key = PokerGame::RoomPropertiesKey;
using Nimbra::Extensions::ToStringWithCommas;

// BlindFactor multiplies the agent's lowest blind; it is not an amount in chips.
struct Level {
    const char* Name;
    int Rank;
    int BlindFactor;
    std::uint8_t Seats;
    std::uint8_t Opponents;
};

constexpr std::array OpenLevels{Level{"Regular", 1, 1, 9, 5}, Level{"Silver", 2, 5, 9, 8}, Level{"Gold", 3, 10, 9, 4},
                                Level{"Platinum", 4, 50, 9, 3}};
// Both share a name and a rank, so only the seats, the opponents and the blind tell them apart.
constexpr std::array PrivateLevels{Level{"Private", 1, 1, 5, 3}, Level{"Private", 1, 2, 9, 5}};

// For agent "usd" the Gold level has a blind of 1 * 10 = 10, so buy-ins run from 200 to 2000. For
// "casual", Silver has 10 * 5 = 50, so they run from 1000 to 10000.
RoomPreset PresetOf(const Level& level, const QString& agent) {
    const int lowestBlind = agent == "usd" ? 1 : agent == "casual" ? 10 : 1000;
    const int blind = lowestBlind * level.BlindFactor;
    RoomPreset preset{.SettingName = level.Name,
                      .Rank = level.Rank,
                      .SeatCount = level.Seats,
                      .OpponentCount = level.Opponents,
                      .MinimumBuyIn = 20 * blind,
                      .MaximumBuyIn = 200 * blind};
    const std::map<QString, std::int64_t> numbers{{Key::MinimumBuyIn, preset.MinimumBuyIn},
                                                  {Key::MaximumBuyIn, preset.MaximumBuyIn},
                                                  {Key::Blind, blind},
                                                  {Key::JackpotId, level.Rank},
                                                  {Key::JackpotPrice, blind},
                                                  {Key::JackpotCommission, 0},
                                                  {Key::MinimumBonusPrice, blind},
                                                  {Key::MaximumBonusPrice, 5 * blind},
                                                  {Key::Room_Rank, level.Rank}};
    for (const auto& [key, number] : numbers)
        preset.Properties[key] = QString::number(number);
    // As the lobby's list gives the same stakes, the blinds small and big.
    preset.QuickSeatTexts = {ToStringWithCommas(preset.MinimumBuyIn), ToStringWithCommas(preset.MaximumBuyIn),
                             ToStringWithCommas(blind / 2) + "/" + ToStringWithCommas(blind),
                             ToStringWithCommas(blind) + " - " + ToStringWithCommas(5 * blind)};
    return preset;
}

// The lambda keeps a view of the levels and not a copy, so they must outlive the returned Game.
// The constexpr arrays above do.
Game GameWith(std::span<const Level> levels) {
    const auto presets = [levels](const QString& agent) {
        std::vector<RoomPreset> rooms;
        for (const Level& level : levels)
            rooms.push_back(PresetOf(level, agent));
        return rooms;
    };
    return {presets, MakeTable<PokerTable>};
}

} // namespace

// Omaha shares the levels and the table class with Hold'em; the table tells them apart by its
// room's game type.
void AddPokerGames(GameRegistry& games) {
    games[GameType::Poker] = GameWith(OpenLevels);
    games[GameType::OmahaPoker] = GameWith(OpenLevels);
    games[GameType::PrivatePoker] = GameWith(PrivateLevels);
}

} // namespace Nimbra::StandIn
