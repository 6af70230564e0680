#include "player/FrontStops.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/packets/MasterPackets.h"

namespace Nimbra::Testing {
namespace {

using MergedClient::UserIdentity;

// Fills in the form but does not submit it, so the stops that start here stay on the login scene.
void SignIn(AppDriver& app) {
    app.Open(SceneNames::Login);
    app.Type("usernameInputField", "Ayu");
    app.Type("passwordInputField", "secret");
    app.Pass(0.5s);
}

/// As the sign-in leaves them.
void Select(AppDriver& app) {
    app.Player.Wallets["global"] = 10'000'000;
    // The identity is written by hand because the login is skipped; the money matches the wallet
    // set above, so that client and server start from the same amount.
    UserIdentity::Username = app.Player.Name;
    UserIdentity::Money = Decimal(10'000'000);
    app.Open(SceneNames::GameSelection);
    app.Pass(1s);
}

/// The lobby of a game on a currency server, as the carousel leaves it.
std::function<void(AppDriver&)> Lobby(GameType game, const QString& agent = "global") {
    // The captures are copies, since the returned function is kept in a static list and runs long
    // after the arguments are gone.
    return [game, agent](AppDriver& app) {
        // It is the "global" wallet that is filled, whichever agent the lobby is opened for.
        app.Player.Wallets["global"] = 10'000'000;
        MergedClient::ServerSelection::agentName.Set(agent);
        app.OpenLobby(game);
        app.Pass(1s);
    };
}

} // namespace

// `Open` must come first, as the taps are paths on the screen that it leaves. The half second
// after each tap gives a dialog or scene time to appear before the next tap looks for its control.
void FrontStop::Reach(AppDriver& app) const {
    Open(app);
    for (const char* path : Taps) {
        app.Tap(path);
        app.Pass(0.5s);
    }
}

// The list is built on the first call and shared from then on. Its entries hold no app, so one
// list serves any number of drivers.
const std::vector<FrontStop>& FrontStops() {
    static const std::vector<FrontStop> stops = {
        {"login", "loginPage", SignIn, {}},
        {"forgot-password", "forgotPasswordPage", SignIn, {"forgetPassword"}},
        {"servers", "allServer", Select, {}},
        {"games", "allGames", Select, {"idrServer"}},
        {"languages", "languageButtons", Select, {"languageButton"}},
        {"sign-out", "signOutDialog", Select, {"idrServer", "signOutButton"}},
        // Private poker, five cards back from the first, asks for its password.
        {"private-password",
         "passwordDialog",
         Select,
         {"idrServer", "buttonPrevious", "buttonPrevious", "buttonPrevious", "buttonPrevious", "buttonPrevious",
          "enterButton"}},
        {"lobby", "roomRow", Lobby(GameType::Poker), {}},
        {"lobby-menu", "menuDrawer", Lobby(GameType::Poker), {"menuButton"}},
        {"lobby-choose-name", "createUsernameDialog", Lobby(GameType::Poker), {"menuButton", "changeNameButton"}},
        {"lobby-other-lists", "roomRow", Lobby(GameType::Poker), {"rankButton1"}},
        {"lobby-play-now", "Image_DropdownList", Lobby(GameType::BandarSakong), {"Button_PlayNowDropdown"}},
        {"lobby-buy-in", "Dialog_SitIn", Lobby(GameType::BandarSakong), {"Button_PlayNowDropdown", "playNowRow"}},
        {"lobby-bankers-queue",
         "waitingListPanel",
         Lobby(GameType::Ceme),
         {"Button_PlayNowDropdown", "waitingListButton"}},
        {"lobby-bankers-seat",
         "waitingListPopUp",
         [](AppDriver& app) {
             // `Lobby` only makes the function; the second pair of brackets runs it, so the lobby
             // is open before the broadcast goes out.
             Lobby(GameType::Ceme)(app);
             app.Site.Master.Broadcast(MasterToMainClient::AskPlayer, std::int32_t(GameType::Ceme));
             app.Pass(0.5s);
         },
         {}},
        // Too little money for the least buy-in.
        {"lobby-short-of-money",
         "Dialog_NotEnoughAccountChips",
         [](AppDriver& app) {
             Lobby(GameType::BandarSakong)(app);
             // The lobby opens with 10,000,000 and is then told of 5,000. The wallet is left as it
             // was; only the amount announced to the client drops.
             app.Site.Master.Broadcast(MasterToMainClient::UpdateMoney, Decimal(5'000));
             app.Pass(0.5s);
         },
         {"Button_PlayNowDropdown", "playNowRow"}},
        // A master that has not answered yet.
        {"lobby-joining",
         "Dialog_JoiningRoom",
         [](AppDriver& app) {
             Lobby(GameType::Poker)(app);
             // Both requests get a handler that does nothing, so the tap on the view button that
             // follows is left without a reply.
             for (const auto op : {MainClientToMaster::RequestViewRoom, MainClientToMaster::RequestJoinRoom})
                 app.Site.Master.Handle(op, [](StandIn::Account&, const IncommingMessage&) {});
         },
         {"Button_ViewTable"}},
        // The session ends, with its reason; the connection is lost.
        {"lobby-session-ended",
         "generalDialog",
         [](AppDriver& app) {
             Lobby(GameType::Poker)(app);
             app.Site.Master.Broadcast(MasterToMainClient::MultipleLogin);
             app.Pass(0.5s);
         },
         {}},
        {"lobby-disconnected",
         "DisconnectedDialog",
         [](AppDriver& app) {
             Lobby(GameType::Poker)(app);
             app.Site.Master.Frames().CutConnections();
             // Waits for the dialog itself instead of a fixed time, as the client has to notice
             // the cut first.
             app.UntilShown("DisconnectedDialog", 30s);
         },
         {}},
        // The casual server gives a bonus on the first visit of the day.
        {"lobby-daily-bonus", "dialogBox", Lobby(GameType::Poker, "casual"), {}},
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
    // The version is read only where it is shown, so the result depends on the screen that the app
    // is on at the call.
    if (app.IsShown("versionText"))
        own.append(app.Text("versionText"));
    // Rooms of different games or agents may share a name; one entry of each is enough.
    own.removeDuplicates();
    return own;
}

} // namespace Nimbra::Testing
