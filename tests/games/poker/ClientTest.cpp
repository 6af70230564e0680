/*
 * Builds a join packet by hand, turns it into the client's RoomAndUserInfo and compares what comes
 * out with literal values. Welcome supplies the packet for both tests: one follows the record into
 * the sliders' step, the other reads the record's flags, limits and prices. No scene, server or
 * clock takes part.
 */
#include "games/poker/PokerClient.h"

namespace Nimbra::Poker::Client {
namespace {

JoinedGameServerPacket Welcome(GameType game, const QString& agent, PokerGame::RoomRank rank) {
    JoinedGameServerPacket welcome;
    welcome.GameType = game;
    welcome.AgentName = agent;
    welcome.PokerRoomRank = rank;
    // The properties travel as strings and no two share a value, so that the record's test would
    // notice a swapped key.
    welcome.RoomExtraProperties = {{"a", "1000"}, {"b", "0"}, {"c", "10"}, {"f", "5"}, {"h", "1"}, {"i", "9"}};
    return welcome;
}

/// The step of the sliders follows the currency server first, then the room's rank.
TEST(PokerClient, TheSlidersStepByTheRoomsCurrencyAndRank) {
    using enum PokerGame::RoomRank;
    struct Case {
        GameType game;
        const char* agent;
        PokerGame::RoomRank rank;
        std::int64_t step;
    };
    // The casual server gives 10 even at Platinum, where global gives 50,000; "Casual" gets the
    // 50,000, as the name is matched by case. A rank of 7, which none of the other cases names,
    // falls back to 1,000.
    for (const auto& [game, agent, rank, step] : {
             Case{GameType::Poker, "global", Regular, 1000},
             Case{GameType::Poker, "global", Silver, 5000},
             Case{GameType::OmahaPoker, "usd", Gold, 10'000},
             Case{GameType::Poker, "global", Platinum, 50'000},
             Case{GameType::Poker, "casual", Platinum, 10},
             Case{GameType::Poker, "Casual", Platinum, 50'000},
             Case{GameType::PrivatePoker, "global", {}, 1000},
             Case{GameType::PrivatePoker, "casual", {}, 10},
             Case{GameType::Poker, "global", static_cast<PokerGame::RoomRank>(7), 1000},
         }) {
        SCOPED_TRACE(std::string(agent) + " " + std::to_string(static_cast<int>(rank)));
        const RoomAndUserInfo room(Welcome(game, agent, rank));
        EXPECT_EQ(static_cast<std::int64_t>(PokerClient::GetClampingAmount(room)), step);
    }
}

TEST(PokerClient, TheRoomRecordNamesTheKindOfTable) {
    const RoomAndUserInfo omaha(Welcome(GameType::OmahaPoker, "usd", PokerGame::RoomRank::Gold));
    EXPECT_TRUE(omaha.Omaha && omaha.Usd && omaha.DisplayDecimal);
    EXPECT_FALSE(omaha.PrivatePoker || omaha.Global || omaha.Casual);
    EXPECT_EQ(omaha.RoomRank, PokerGame::RoomRank::Gold);
    EXPECT_EQ(std::tuple(omaha.MinimumBuyIn, omaha.MaximumBuyIn, omaha.Blind), std::tuple(1000, 0, 10));
    EXPECT_EQ(std::tuple(omaha.JackPotPrice, omaha.BonusMinPrice, omaha.BonusMaxPrice), std::tuple(5, 1, 9));

    // An unmatched name sets none of the currency flags, and the display of decimals stays off
    // with them.
    const RoomAndUserInfo other(Welcome(GameType::PrivatePoker, "USD", {}));
    EXPECT_TRUE(other.PrivatePoker);
    EXPECT_FALSE(other.Omaha || other.Usd || other.DisplayDecimal || other.Global || other.Casual)
        << "the currency server's name is compared exactly";
}

} // namespace
} // namespace Nimbra::Poker::Client
