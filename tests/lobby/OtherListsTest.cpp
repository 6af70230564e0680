/*
 * Puts the lobby's smaller list widgets on a bench scene and feeds them hand-made room models.
 * Bench owns the widgets and also plays the join module they report to, so a tap made through the
 * driver can be checked in its record. Tests call the widgets directly through Scene() to supply
 * data, then read texts, markers and callbacks.
 */
#include "framework/ui/TextColorHighlight.h"
#include "lobby/LobbyFixture.h"
#include "lobby/lists/RoomListView.h"
#include "lobby/lists/RoomSettingList.h"
#include "lobby/rooms/RoomListControls.h"

namespace Nimbra::Testing {
namespace {

using namespace MainClient;
using testing::ElementsAre;

// Each member binds to a node of the LobbyTests/OtherLists layout by name, so renaming a node
// there means changing it here too.
struct Bench : Installer, IJoinRoomModule {
    using Installer::Installer;
    void AttemptJoinRoom(GameType, std::int32_t) override {}
    void RequestQuickSeat(GameType, std::int32_t, const Decimal&, bool, bool) override {}
    // Keeps the table ids in the order of the taps; the other two requests are ignored.
    void RequestViewTable(GameType, std::int32_t id) override { Watched.push_back(id); }

    std::vector<int> Watched;
    PokerRoomListView Header{*this, "header"};
    PokerRoomCellView Cell{*this, "cell"};
    ViewRoomCellView::Pool Rooms{*this, "roomTemplate"};
    RoomSettingCellView::Factory Settings{*this, "settingTemplate"};
    TableDetailsController Details{*this, "."};
    CasualPositionChanger Mover{*this, "link", Node(*this, "realMark"), Node(*this, "casualMark")};
    MergedClient::TextColorHighlight Link{*this, "link", Qt::white, Qt::yellow};
};

struct OtherLists : testing::Test {
    OtherLists() {
        // Set before the scene opens, so widgets that look at the server name while being built
        // already find casual.
        ServerSelection::agentName.Set("casual");
        driver.Open("Bench");
    }
    Bench& Scene() const { return driver.InstallerAs<Bench>(); }

    Driver driver{[](SceneCatalogue& catalogue) { catalogue.Add<Bench>("Bench", "LobbyTests/OtherLists"); }};
};

TEST_F(OtherLists, AColumnSortsUpThenDownWithTiesByName) {
    // Only name, minimum and players seated differ, so the order can depend on nothing else.
    const auto room = [](const char* name, int minimum, std::uint8_t sitting) {
        return PokerRoomModel(RoomOf(GameType::Poker, name, QString("a=%1 b=9 c=2 k=1").arg(minimum), sitting));
    };
    const std::vector<RoomModel> rooms{room("B", 5000, 2), room("A", 5000, 1), room("C", 1000, 5)};
    QStringList orders;
    // Each sort request starts a new string and adds the sorted names to it, giving one entry per
    // tap.
    Scene().Header.OnSort.Subscribe(Scene(), [&] {
        orders.emplace_back();
        for (const RoomModel& sorted : Scene().Header.DoSort(rooms))
            orders.back() += sorted.Name;
    });
    for (const char* column : {"column0", "column1", "column1", "column4"})
        driver.Tap(column);
    // For column1 the first tap goes up: C at 1000, then A and B, which tie at 5000, by name. The
    // second goes down, yet the tie still reads A before B, giving ABC.
    EXPECT_THAT(orders, ElementsAre("CBA", "CAB", "ABC", "ABC"));
    EXPECT_EQ(driver.Find("marker4").Get("name"), "icons/up");
    // Only the column sorted last has an arrow; the one left behind returns to the neutral marker.
    EXPECT_EQ(driver.Find("marker1").Get("name"), "icons/minus");
    driver.Tap("rankButton2");
    // Buttons count from 0 and ranks from 1.
    EXPECT_EQ(Scene().Header.RoomRank, 3);
    // A fractional minimum is refused, not rounded.
    EXPECT_THROW(PokerRoomModel(RoomOf(GameType::Poker, "X", "a=1.5 b=9 c=2 k=1")), WireError);

    int joins = 0;
    // The cell is filled twice, as when a list reuses a row. The second callback must replace the
    // first, which would report a failure if it still ran.
    Scene().Cell.SetData(
        rooms[0], 0, [] { ADD_FAILURE() << "the room it showed before"; }, [] {});
    Scene().Cell.SetData(
        rooms[1], 0, [&] { ++joins; }, [] {});
    driver.Tap("cell/Button_JoinTable");
    EXPECT_EQ(joins, 1);
}

TEST_F(OtherLists, AStakeLevelShowsItsRoomsByNameAndGivesThemBack) {
    const auto room = [](const char* name, std::uint8_t sitting, int id) {
        return ViewRoomModel(RoomOf(GameType::Poker, name, PokerProperties, sitting, id));
    };
    // The rooms are handed over out of name order, so the sorting can be seen below.
    RoomSettingModel setting(GameType::Poker, 1, "Regular", {room("Rio", 9, 1), room("Bali", 3, 2)});
    setting.MinimumBuyIn = 10'000;
    setting.MaximumBuyIn = 200'000;
    setting.Blind = 1000;
    // The row takes its room cells from the shared Rooms pool and reports taps to the scene as
    // join module.
    const auto row = Scene().Settings.Spawn(driver.Find("settings"), Scene().Rooms, Scene());
    row->SetData(setting, 0);
    Scene().Cell.SetData(
        PokerRoomModel(RoomOf(GameType::Poker, "Monaco", "a=20000 b=400000 c=2000 k=1")), 0, [] {}, [] {});
    driver.Step();
    driver.Screenshot("lobby/other-lists");
    // The row adds up its rooms: 9 and 3 players seated, out of 18 seats in two rooms.
    EXPECT_TRUE(driver.Sees("12/18"));
    EXPECT_EQ(setting.ExpandedCellSize(), 195);
    driver.Tap("room[0]/Button_ViewTable");
    // By name Bali comes before Rio, so room[0] is the one with id 2.
    EXPECT_THAT(Scene().Watched, ElementsAre(2));

    driver.Tap("Button_ShowTable");
    // The tap changes the Expanded state of the test's own model, so the row shares that state
    // with it.
    EXPECT_FALSE(setting.Expanded.Get());
    row.Despawn();
    // A despawned row must hand its room cells back to the pool, or they would stay in use without
    // an owner.
    EXPECT_EQ(Scene().Rooms.Count(), 0);
}

TEST_F(OtherLists, TheSmallWidgetsWork) {
    // The handler is called directly with a finished packet, so no connection is needed.
    Scene().Details.HandleGetRoomSittingPlayerList(ResponseStatus::Success,
                                                   IncommingMessage(3004, RoomSittingPlayerListPacket{{{2, "Budi"}}}));
    EXPECT_TRUE(driver.Sees("Budi"));
    EXPECT_EQ(Scene().Mover.WorldPosition(), (Point{300, -280}));
    driver.Hover("link");
    // Bench gave the highlight white and yellow; yellow is the colour under the pointer.
    EXPECT_EQ(driver.Find("link/label").Get("color"), QColor(Qt::yellow));
}

} // namespace
} // namespace Nimbra::Testing
