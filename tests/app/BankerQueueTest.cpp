/*
 * Walks one player from the lobby through the request to sit as dealer, the waiting-list notice
 * and the accept button to the table, each step relying on the screen the last one opened.
 */
#include "framework/SceneNames.h"
#include "player/AppDriver.h"

namespace Nimbra::Testing {
namespace {

TEST(BankerQueue, ABandarSakongBankerFromTheLobbyWaitsInLineAndTakesSeatZero) {
    AppDriver app;
    app.Player.Wallets["global"] = 10'000'000;
    app.OpenLobby(GameType::BandarSakong);
    app.Tap("Button_PlayNowDropdown");
    app.Tap("playNowRow");
    app.Tap("Button_CheckBox_SitInAsDealer");
    app.Tap("Button_ConfirmSitIn");
    app.UntilShown("generalDialog");
    EXPECT_TRUE(app.Sees("dealer's waiting list"));
    app.Tap("generalDialog/okButton");

    app.UntilShown("acceptButton", 10s);
    app.Tap("acceptButton");
    app.UntilScene(SceneNames::BandarSakong, 5s);
    // Both must hold at once, as the frame alone could mark another player's turn as banker.
    app.Until([&] { return app.IsShown("seat0/bankerFrame") && app.Text("seat0/nameText") == "Tester"; });
    EXPECT_FALSE(app.IsShown("betBar"));
    // The longer limit leaves time for a deal to reach the banker.
    app.Until([&] { return app.IsShown("ownCards"); }, 60s);
    app.Screenshot("sakong/banker-from-lobby");
}

} // namespace
} // namespace Nimbra::Testing
