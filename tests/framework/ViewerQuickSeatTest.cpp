/*
 * Checks the quick-seat dropdown that a viewer is offered on joining a game. The scene ties the
 * controller to a connection and plays the sit-in dialog itself, so a chosen row ends up in
 * Chosen. Join opens the scene afresh and raises the welcome by hand, with no server involved; the
 * tests then tap the button and look at the rows, or at the notice that takes their place.
 */
#include "WidgetsFixture.h"
#include "framework/gameclient/ConnectionToGameServer.h"
#include "framework/gameclient/ViewerRequestQuickSeatController.h"
#include "framework/packets/Constance.h"

namespace Nimbra {
namespace {

using namespace Tarn::GameClient;

struct ViewerScene : Installer, ISitInDialogController, IGameClientImplementation {
    using Installer::Installer;

    void InstallBindings() override {
        QuickSeat.Construct(Connection, *this);
        Node(*this, "keyed").Hide();
    }
    void Show(const SitInSetting& setting) override { Chosen.push_back(setting); }
    void OnValidated(Tarn::Networking::IPeer&, const JoinedGameServerPacket&) override {}
    void OnReconnected(Tarn::Networking::IPeer&) override {}

    UidFromLobby Ticket;
    ConnectionToGameServer Connection{Ticket, *this, [] {}};
    ViewerRequestQuickSeatController QuickSeat{*this, "playNow"};
    std::vector<SitInSetting> Chosen;
};

class ViewerQuickSeat : public Testing::WidgetsFixture<ViewerScene> {
protected:
    static constexpr auto PlayNow = "Button_PlayNowDropdown";

    // The closed and playable values belong to no scene, so without the reset they would carry
    // over into the next test.
    ~ViewerQuickSeat() override { Constance::Reset(); }

    ViewerScene& Join(GameType game) {
        ViewerScene& scene = Open();
        // Hidden before the welcome, so a button seen later is the welcome's doing.
        EXPECT_FALSE(App.IsShown(PlayNow));
        JoinedGameServerPacket welcome;
        welcome.GameType = game;
        // The second setting has a maximum of 0, which its text gives as NO LIMIT.
        welcome.QuickSeatSettings = {
            {4, 1000, 20'000, 0, {"1,000", "20,000", "50/100", "100 - 500"}},
            {7, 5'000'000, 0, 9, {"5,000,000", "NO LIMIT", "50,000/100,000", "1,000 - 5,000"}}};
        scene.Connection.OnJoinedGameServer.Raise(welcome);
        return scene;
    }
};

TEST_F(ViewerQuickSeat, ListsTheWelcomesSettingsAndHandsOverTheChosenOne) {
    const ViewerScene& scene = Join(GameType::Poker);
    // The button toggles the list: the first tap opens two rows, the second closes them, and the
    // third leaves them open for the row tapped below.
    for (const std::size_t rows : {2, 0, 2}) {
        App.Tap(PlayNow);
        EXPECT_EQ(App.FindAllVisible("playNowRow").size(), rows);
    }
    EXPECT_TRUE(App.Sees("NO LIMIT"));
    // Rows count from zero, so this is the setting with id 7.
    App.Tap("playNowRow[1]");
    App.Screenshot("framework-play-now");

    ASSERT_EQ(scene.Chosen.size(), 1);
    const SitInSetting& chosen = scene.Chosen[0];
    EXPECT_EQ(std::tie(chosen.RoomSettingId, chosen.MinimumAmount, chosen.MaximumAmount, chosen.DealerMinimumAmount),
              std::tuple(7, 5'000'000, 0, 9));
    EXPECT_TRUE(App.IsShown("Image_DropdownList"));

    // The settings are the same as before; the private game alone keeps the button hidden.
    Join(GameType::PrivatePoker);
    EXPECT_FALSE(App.IsShown(PlayNow));
}

TEST_F(ViewerQuickSeat, AClosedOrPromotedGameShowsItsNoticeInstead) {
    // Each case is game, closed, playable and the one part expected. For DominoDealer, closed 1
    // brings the closed notice and 2 the promotion notice, unless playable is 1. Baccarat still
    // lists its rows at closed 1.
    const std::tuple<GameType, int, int, QString> cases[] = {{GameType::DominoDealer, 1, 0, "gameClosedDialog"},
                                                             {GameType::DominoDealer, 2, 0, "underPromotionDialog"},
                                                             {GameType::DominoDealer, 2, 1, "Image_DropdownList"},
                                                             {GameType::Baccarat, 1, 0, "Image_DropdownList"}};
    for (const auto& [game, closed, playable, expected] : cases) {
        // Both games get the same values, so a difference in outcome comes from the game joined.
        Constance::cemeKelilingClosed = Constance::baccaratClosed = closed;
        Constance::cemeKelilingPlayable = Constance::baccaratPlayable = playable;
        Join(game);
        App.Tap(PlayNow);
        for (const char* part : {"gameClosedDialog", "underPromotionDialog", "Image_DropdownList"})
            EXPECT_EQ(App.IsShown(part), part == expected) << part;
    }
}

} // namespace
} // namespace Nimbra
