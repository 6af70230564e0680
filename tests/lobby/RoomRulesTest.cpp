/*
 * Checks the lobby's room rules without opening a scene. Property strings are turned into room
 * models along the same path as server packets, and the models then go through the functions for
 * column texts, buy-in terms, ordering and buy-in steps. Tables of cases cover the games and
 * servers, with traces that name the failing one.
 */
#include "lobby/LobbyFixture.h"
#include "lobby/join/BuyInTerms.h"

namespace Nimbra::Testing {
namespace {

using namespace MainClient;
using enum GameType;

// Three players are seated unless a test says otherwise, so a room counts as occupied by default.
RoomModel2 ModelOf(GameType game, const QString& properties, const QString& name = {}, std::uint8_t sitting = 3) {
    return RoomModel2::From(RoomOf(game, name, properties, sitting));
}

// Joins the names so that a whole order can be compared as one short word.
QString NamesOf(const std::vector<RoomModel2>& rooms) {
    QString names;
    for (const RoomModel2& room : rooms)
        names += room.RoomName;
    return names;
}

TEST(RoomRules, EachGameReadsItsOwnLettersIntoItsColumnsAndItsBuyIn) {
    struct Case {
        GameType Game;
        const char* DropDown;
        int Rank;
        std::int64_t Minimum;
        // Zero here means that no dealer terms are expected, as a missing Dealer is compared as a
        // default DealerSeat.
        std::int64_t AsDealer = 0;
        std::int64_t AfterUnticking = 0;
    };
    // Most numbers name the letter they came from, as the properties below give a the value 1, b 2
    // and so on. Ceme's "1|7|3|5 - 6" thus reads a, g, c and the range e to f; its rank 4 is d,
    // and its minimum of 7 is g.
    const Case cases[] = {{OmahaPoker, "1|2|1/3|8 - 9", 11, 1},
                          {SuperTen, "1|2|3", 4, 1},
                          {DominoPlayer, "1|2|3", 4, 1},
                          {DominoDealer, "1|7|3|5 - 6", 4, 7},
                          {Ceme, "1|7|3|5 - 6", 4, 7, 3, 7},
                          {CemeAdu, "1|2", 3, 2},
                          {BandarSakong, "1|2|3", 4, 2, 3, 2},
                          {CapsaPlayer, "1|2", 3, 200},
                          {BigTwo, "1|2", 3, 200},
                          {CapsaDealer, "1|2|3", 4, 2, 3, 2},
                          {Baccarat, "1|2", 4, 1},
                          {BaccaratDealer, "1|2|3", 4, 1, 20, 2},
                          {PokerDealer, "1|2|3", 4, 1, 16, 2},
                          {ThreeCardPokerPlayer, "2|1", 4, 2},
                          {ThreeCardPokerDealer, "1|7|3", 4, 7, 3, 7}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(GameName(expected.Game).toStdString());
        // The same letters go to all the games, so a difference in the results comes from the
        // game's own reading of them.
        const RoomModel2 room = ModelOf(expected.Game, "a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 k=11");
        EXPECT_EQ(room.DropDownTexts().join('|'), expected.DropDown);
        EXPECT_EQ(room.RoomRank, expected.Rank);
        const BuyInTerms terms = BuyInTermsOf(room, 1000);
        EXPECT_EQ(terms.Minimum, expected.Minimum);
        EXPECT_EQ(terms.Dealer.value_or(BuyInTerms::DealerSeat{}).Minimum, expected.AsDealer);
        EXPECT_EQ(terms.Dealer.value_or(BuyInTerms::DealerSeat{}).NotDealerMinimum, expected.AfterUnticking);
    }
}

TEST(RoomRules, NoLimitAndFastNames) {
    // SuperTen's row turns only 0 into NO LIMIT and prints -1 as it stands, while its drop-down
    // text turns -1 into NO LIMIT. For DominoPlayer a 0 is an ordinary number.
    EXPECT_EQ(ModelOf(SuperTen, "a=1 b=0 c=3 d=1").RowTexts()[1], "NO LIMIT");
    EXPECT_EQ(ModelOf(SuperTen, "a=1 b=-1 c=3 d=1").RowTexts()[1], "-1");
    EXPECT_EQ(ModelOf(SuperTen, "a=1 b=-1 c=3 d=1").DropDownTexts()[1], "NO LIMIT");
    EXPECT_EQ(ModelOf(DominoPlayer, "a=1 b=0 c=3 d=1").RowTexts()[1], "0");
    // The fast-table ending is cut from the name together with the space before it; a fast room
    // without that ending keeps its whole name.
    EXPECT_EQ((RoomModel2{.RoomName = "澳门 🚀快速桌", .FastRoom = true}.DisplayName()), "澳门");
    EXPECT_EQ((RoomModel2{.RoomName = "Rio", .FastRoom = true}.DisplayName()), "Rio");
}

TEST(RoomRules, OccupiedRoomsComeFirstAndStakeLevelsHaveTheirOwnKey) {
    const auto room = [](const char* name, const QString& properties, std::uint8_t sitting) {
        return ModelOf(ThreeCardPokerDealer, "b=0 c=0 " + properties, name, sitting);
    };
    const std::vector rooms{room("A", "g=10 a=2 d=1", 0), room("B", "g=30 a=1 d=1", 1), room("C", "g=20 a=2 d=1", 2),
                            room("D", "g=20 a=1 d=1", 5), room("E", "g=5 a=5 d=2", 1)};
    // E has rank 2 and is left out. The occupied rooms go up by g, with C and D at 20 before B at
    // 30. A has the lowest g but nobody seated, so it comes last.
    EXPECT_EQ(NamesOf(RoomsToShow(rooms, ThreeCardPokerDealer, 1)), "CDBA");
    // Here the key is a: B stands for a=1, which D shares, and A for a=2, which C shares. Grouping
    // by g would give three levels instead of two.
    EXPECT_EQ(NamesOf(StakeLevels(rooms, ThreeCardPokerDealer, 1)), "BA");
}

TEST(RoomRules, StepsFollowTheServerTheGameAndTheRank) {
    // The last two numbers are Rounding and Button. Poker at rank 4 has a button step of 50,000 on
    // both global and usd, but usd has no rounding; a server name without rules of its own still
    // gets a button step of 10.
    const std::tuple<const char*, GameType, int, std::int64_t, std::int64_t> cases[] = {
        {"global", Poker, 4, 50'000, 50'000}, {"global", BigTwo, 3, 1000, 1000}, {"global", Poker, 5, 0, 0},
        {"usd", Poker, 4, 0, 50'000},         {"usd", Ceme, 2, 5000, 5000},      {"usd", Baccarat, 4, 0, 1000},
        {"casual", Poker, 3, 10, 10},         {"other", Ceme, 1, 0, 10}};
    for (const auto& [agent, game, rank, rounding, button] : cases) {
        const BuyInSteps steps = BuyInStepsOf({.GameType = game, .RoomRank = rank}, agent);
        EXPECT_EQ(std::pair(steps.Rounding, steps.Button), std::pair(rounding, button)) << agent << ' ' << rank;
    }
}

} // namespace
} // namespace Nimbra::Testing
