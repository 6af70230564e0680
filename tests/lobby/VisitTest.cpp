#include "lobby/LobbyFixture.h"
#include "lobby/join/BuyInTerms.h"
#include "standin/Games.h"
#include "standin/lobby/LobbyDesk.h"
#include "standin/lobby/WebPortal.h"

namespace Nimbra::Testing {
namespace {

// Offers Poker alone, with the same four stake levels whichever server name is asked for.
StandIn::GameRegistry PokerRooms() {
    const auto presets = [](const QString&) {
        std::vector<StandIn::RoomPreset> rooms;
        for (const int blind : {200, 500, 1000, 5000}) {
            // Everything follows from the blind: at 500 the minimum a is 10,000, the maximum b
            // 100,000 and the rank k 1. Only the blind of 5000 gets rank 2.
            const QString properties = QString("a=%1 b=%2 c=%3 k=%4 h=500 i=5000")
                                           .arg(blind * 20)
                                           .arg(blind * 200)
                                           .arg(blind)
                                           .arg(blind > 1000 ? 2 : 1);
            rooms.push_back({.Properties = RoomOf(GameType::Poker, {}, properties).ExtraProperties,
                             .SeatCount = 9,
                             .OpponentCount = 4});
        }
        return rooms;
    };
    return {{GameType::Poker, {presets}}};
}

/// A new player's whole visit, over real HTTP and WebSockets.
TEST(Visit, SignInChooseBuyInComeBackAndSignOut) {
    const QString secret = "made-up-for-a-test";
    const QString portalUrl = "http://" + OwnLoopbackAddress() + ":8480";
    const FakeSettings settings({{"NIMBRA_PORTAL_URL", portalUrl}, {"NIMBRA_IP_SERVICE_URL", portalUrl + "/ip"}});
    // The app receives a bare pointer to this, so it is declared first and destroyed after the
    // app.
    const auto http = MakeHttp();
    SiteDriver app({AddLobbyAndBlankTables, http.get()}, PokerRooms());
    const StandIn::LobbyDesk desk(app.SiteClock, app.Site);
    const StandIn::WebPortal portal(app.Site, secret);
    // Real replies take real time, so the app is stepped again and again until the scene appears.
    const auto untilScene = [&](const QString& scene) {
        AwaitNetwork([&] {
            app.Step();
            return app.SceneName() == scene;
        });
    };
    Scope scope;
    QString password;
    // Appended, not assigned, so a password sent in a second form would show up as doubled text.
    portal.OnForm.Subscribe(scope, [&](const auto& form) { password += form["password"]; });

    app.Open(SceneNames::Login);
    app.Type("usernameInputField", "Ayu");
    // Plus, ampersand, equals sign and space all have a meaning in form encoding, so the password
    // arrives whole only if it is escaped and read back correctly.
    app.Type("passwordInputField", "a+b&c=d e");
    app.Screenshot("lobby/login");
    app.Tap("SubmitButton");
    untilScene(SceneNames::GameSelection);
    EXPECT_EQ(password, "a+b&c=d e");
    app.Screenshot("lobby/servers");

    app.Tap("idrServer");
    app.Screenshot("lobby/games");
    app.Tap("languageButton");
    app.Screenshot("lobby/languages");
    app.Tap("languageChoice5");
    EXPECT_TRUE(app.Sees("Pôquer Texas"));
    app.Tap("enterButton");
    app.UntilShown("roomRow");
    app.Screenshot("lobby/rooms-pt");
    // The 5000 level has rank 2 and stays hidden until the second rank button is pressed; its text
    // shows half the blind and the blind.
    EXPECT_FALSE(app.Sees("2,500/5,000"));
    app.Tap("rankButton1");
    EXPECT_TRUE(app.Sees("2,500/5,000"));
    app.Tap("rankButton0");

    app.Tap("menuButton");
    app.Pass(0.3s);
    app.Screenshot("lobby/menu-pt");
    app.Tap("jackpotPageButton");
    // The page address carries the language chosen in the lobby.
    EXPECT_EQ(app.WebView.Opened.at(0).Url, portalUrl + "/pt/jackpot_m");
    app.Pass(0.3s);

    app.Tap("Button_PlayNowDropdown");
    app.Screenshot("lobby/play-now-pt");
    // Rows count from 0, so this is the level with blind 500 and a minimum of 10,000. One press of
    // the increase button makes it the 11,000 found on the ticket below.
    app.Tap("playNowRow[1]");
    app.Tap("buttonIncrease");
    app.Screenshot("lobby/buy-in-pt");
    app.Tap("Button_ConfirmSitIn");
    app.UntilScene(SceneNames::Poker);
    const QString ticket = Tarn::GameClient::UidFromLobby::JoiningRoomUid;
    EXPECT_EQ(app.Site.Tickets.Find(ticket)->BuyIn, 11'000);

    Localization::Instance().SetLanguage(Language::TH);
    app.Open(SceneNames::Lobby);
    app.UntilShown("roomRow");
    app.Screenshot("lobby/rooms-th");
    app.Tap("Button_ViewTable");
    app.UntilScene(SceneNames::Poker);
    EXPECT_TRUE(Constance::isViewer);

    // Copied now because signing out empties it, and the log search at the end needs the real
    // value.
    const QString token = UserIdentity::Token;
    Localization::Instance().SetLanguage(Language::CN);
    app.Open(SceneNames::Lobby);
    app.Tap("backButton");
    EXPECT_TRUE(app.IsShown("allGames"));
    app.Screenshot("lobby/games-cn");
    app.Tap("signOutButton");
    app.Tap("confirmSignOutButton");
    EXPECT_EQ(UserIdentity::Token, "");

    app.Tap("GuestLoginButton");
    untilScene(SceneNames::GameSelection);
    // The same scene offers a guest no dollar server.
    EXPECT_FALSE(app.IsShown("usdServer"));
    EXPECT_EQ(app.Find("account/moneyIcon").Get("name"), "chips/coin_casual") << "a guest's chips are for fun";
    app.Tap("playForFunServer");
    app.Tap("cardPoker");
    app.UntilShown("dialogBox");
    app.Tap("dialogBox/okButton");
    app.Screenshot("lobby/casual-cn");
    EXPECT_EQ(app.Text("account/money"), "1,005,000");

    // Covers the typed password, the session token, the table ticket and the portal's secret,
    // after all the steps that used them.
    for (const QString& confidential : {password, token, ticket, secret})
        EXPECT_FALSE(app.Logged(confidential));
}

/// Each family of games writes its own stake levels for the stand-in. Whatever the lobby cannot read, or files under a
/// rank that has no button, a player of `./run` would never see; a limit that differs would refuse every buy-in.
TEST(Visit, EveryGameOfTheStandInListsRoomsThatTheLobbyShowsAndBuysInto) {
    const StandIn::GameRegistry games = StandIn::AllGames();
    for (const auto& [type, game] : games) {
        const MainClient::GameInfo* info = MainClient::FindGame(type);
        // Stops the test here, as info is dereferenced below.
        ASSERT_NE(info, nullptr) << static_cast<int>(type);
        for (const QString agent : {"global", "casual", "usd"}) {
            for (const StandIn::RoomPreset& level : game.Presets(agent)) {
                SCOPED_TRACE((info->Name + (" on " + agent + ", ") + level.SettingName).toStdString());
                GameServerInformationPacket packet{.GameType = type, .ExtraProperties = level.Properties};
                MainClient::RoomModel2 room;
                // Has to stop the test as well: after a throw, room would hold nothing worth
                // checking.
                ASSERT_NO_THROW(room = MainClient::RoomModel2::From(packet));
                EXPECT_GE(room.RoomRank, 1);
                // A game with a RankCount of 0 has no rank to choose from, so rank 1 is still
                // allowed for it.
                EXPECT_LE(room.RoomRank, std::max(info->RankCount, 1));

                const MainClient::BuyInTerms terms = MainClient::BuyInTermsOf(room, Decimal(1'000'000'000));
                // The lobby works out its minimum from the property letters, while the preset
                // states its own; they must agree for each level.
                EXPECT_EQ(terms.Minimum, level.MinimumBuyIn);
                // Only some games offer a dealer seat, so its limit is compared just where the
                // lobby found one.
                if (terms.Dealer) {
                    EXPECT_EQ(terms.Dealer->Minimum, level.DealerMinimumBuyIn);
                }
            }
        }
    }
}

} // namespace
} // namespace Nimbra::Testing
