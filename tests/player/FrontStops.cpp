#include "player/FrontStops.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/packets/MasterPackets.h"

namespace Nimbra::Testing {
namespace {

using MergedClient::UserIdentity;

void SignIn(AppDriver& app) {
    app.Open(SceneNames::Login);
    app.Type("usernameInputField", "Ayu");
    app.Type("passwordInputField", "secret");
    app.Pass(0.5s);
}

/// As the sign-in leaves them.
void Select(AppDriver& app) {
    app.Player.Wallets["global"] = 10'000'000;
    UserIdentity::Username = app.Player.Name;
    UserIdentity::Money = Decimal(10'000'000);
    app.Open(SceneNames::GameSelection);
    app.Pass(1s);
}

void Lobby(AppDriver& app, GameType game, const QString& agent = "global") {
    app.Player.Wallets["global"] = 10'000'000;
    MergedClient::ServerSelection::agentName.Set(agent);
    app.OpenLobby(game);
    app.Pass(1s);
}

void Taps(AppDriver& app, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        app.Tap(path);
        app.Pass(0.5s);
    }
}

} // namespace

const std::vector<FrontStop>& FrontStops() {
    static const std::vector<FrontStop> stops = {
        {"login", "loginPage", SignIn},
        {"forgot-password", "forgotPasswordPage",
         [](AppDriver& app) {
             SignIn(app);
             Taps(app, {"forgetPassword"});
         }},
        {"servers", "allServer", Select},
        {"games", "allGames",
         [](AppDriver& app) {
             Select(app);
             Taps(app, {"idrServer"});
         }},
        {"languages", "languageButtons",
         [](AppDriver& app) {
             Select(app);
             Taps(app, {"languageButton"});
         }},
        {"sign-out", "signOutDialog",
         [](AppDriver& app) {
             Select(app);
             Taps(app, {"idrServer", "signOutButton"});
         }},
        // Private poker, five cards back from the first, asks for its password.
        {"private-password", "passwordDialog",
         [](AppDriver& app) {
             Select(app);
             Taps(app, {"idrServer", "buttonPrevious", "buttonPrevious", "buttonPrevious", "buttonPrevious",
                        "buttonPrevious", "enterButton"});
         }},
        {"lobby", "roomRow", [](AppDriver& app) { Lobby(app, GameType::Poker); }},
        {"lobby-menu", "menuDrawer",
         [](AppDriver& app) {
             Lobby(app, GameType::Poker);
             Taps(app, {"menuButton"});
         }},
        {"lobby-choose-name", "createUsernameDialog",
         [](AppDriver& app) {
             Lobby(app, GameType::Poker);
             Taps(app, {"menuButton", "changeNameButton"});
         }},
        {"lobby-other-lists", "roomRow",
         [](AppDriver& app) {
             Lobby(app, GameType::Poker);
             Taps(app, {"rankButton1"});
         }},
        {"lobby-play-now", "Image_DropdownList",
         [](AppDriver& app) {
             Lobby(app, GameType::BandarSakong);
             Taps(app, {"Button_PlayNowDropdown"});
         }},
        {"lobby-buy-in", "Dialog_SitIn",
         [](AppDriver& app) {
             Lobby(app, GameType::BandarSakong);
             Taps(app, {"Button_PlayNowDropdown", "playNowRow"});
         }},
        {"lobby-bankers-queue", "waitingListPanel",
         [](AppDriver& app) {
             Lobby(app, GameType::Ceme);
             Taps(app, {"Button_PlayNowDropdown", "waitingListButton"});
         }},
        {"lobby-bankers-seat", "waitingListPopUp",
         [](AppDriver& app) {
             Lobby(app, GameType::Ceme);
             app.Site.Master.Broadcast(MasterToMainClient::AskPlayer, std::int32_t(GameType::Ceme));
             app.Pass(0.5s);
         }},
        // Too little money for the least buy-in.
        {"lobby-short-of-money", "Dialog_NotEnoughAccountChips",
         [](AppDriver& app) {
             Lobby(app, GameType::BandarSakong);
             app.Site.Master.Broadcast(MasterToMainClient::UpdateMoney, Decimal(5'000));
             app.Pass(0.5s);
             Taps(app, {"Button_PlayNowDropdown", "playNowRow"});
         }},
        // The casual server gives a bonus on the first visit of the day.
        {"lobby-daily-bonus", "dialogBox", [](AppDriver& app) { Lobby(app, GameType::Poker, "casual"); }},
    };
    return stops;
}

QStringList SitesOwnOnTheFront(AppDriver& app) {
    QStringList own;
    for (const GameType game : EveryGame()) {
        for (const QString agent : {"global", "casual", "usd"}) {
            for (const StandIn::RoomInfo* room : app.Site.Rooms.Of(game, agent))
                own.append(room->Name);
        }
    }
    // The game's own name, which its Chinese titles keep.
    own.append("Ceme");
    if (app.IsShown("versionText"))
        own.append(app.Text("versionText"));
    own.removeDuplicates();
    return own;
}

} // namespace Nimbra::Testing
