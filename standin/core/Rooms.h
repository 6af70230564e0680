#pragma once

#include "framework/net/WireTypes.h"
#include "framework/packets/GameType.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Nimbra::StandIn {

class Table;
struct TableSetup;

/// One stake level of a game on one currency server.
struct RoomPreset {
    /// Such as "Silver".
    QString SettingName;
    std::int32_t Rank = 1;
    /// Under the game's one-letter keys; the room list and the welcome both carry them.
    StringDictionary Properties;
    std::uint8_t SeatCount{};
    /// How many of the seats the room list shows as taken.
    std::uint8_t OpponentCount{};
    std::int64_t MinimumBuyIn{};
    /// 0 for no limit.
    std::int64_t MaximumBuyIn{};
    std::int64_t DealerMinimumBuyIn{};
    /// The columns of this level's row in a viewer's quick-seat list.
    std::vector<QString> QuickSeatTexts;
    bool FastRoom = false;
};

/// What a family of games tells the site about one game type.
struct Game {
    /// The stake levels on a currency server, lowest first.
    std::function<std::vector<RoomPreset>(const QString& agent)> Presets;
    /// As a rule `MakeTable<SomeTable>`.
    std::function<std::unique_ptr<Table>(const TableSetup&)> NewTable;
};

/// The games of a site. A family offers `void AddPokerGames(GameRegistry&)`, which standin/Games.cpp calls.
using GameRegistry = std::map<GameType, Game>;

/// A room of the lobby's list. It has a table only while somebody is in it.
struct RoomInfo : RoomPreset {
    /// The lobby's `ServerProcessId`.
    std::int32_t Id{};
    GameType Type{};
    QString Agent;
    QString Name;
    /// The preset's place in its list, from 1.
    std::uint8_t SettingId{};
};

/// A few rooms for each preset of each game on each currency server. A room stays where it is while the site runs.
class Rooms {
public:
    explicit Rooms(const GameRegistry& games);

    /// Lowest stakes first. A test may change a room before anyone enters it.
    std::vector<RoomInfo*> Of(GameType type, const QString& agent);
    RoomInfo* FindById(std::int32_t id);
    RoomInfo* FindBySetting(GameType type, const QString& agent, std::int32_t settingId);

private:
    std::deque<RoomInfo> _rooms;
};

} // namespace Nimbra::StandIn
