#include "player/AppDriver.h"

#include "app/Scenes.h"
#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "standin/Games.h"

#include <algorithm>
#include <array>

namespace Nimbra::Testing {

using MainClient::FindGame;

std::vector<GameType> EveryGame() {
    std::vector<GameType> games;
    for (const auto& [type, game] : StandIn::AllGames())
        games.push_back(type);
    return games;
}

std::string NameOfGame(const testing::TestParamInfo<GameType>& game) {
    return FindGame(game.param)->Name;
}

// Only the variable's presence counts, not its value: NIMBRA_SOAK=0 selects `thorough` too.
int Effort(int usual, int thorough) {
    return qEnvironmentVariableIsSet("NIMBRA_SOAK") ? thorough : usual;
}

AppDriver::AppDriver(std::uint32_t seed)
    : TableDriver(
          AddAllScenes, [](StandIn::GameRegistry& games) { games = StandIn::AllGames(); }, seed) {
    // Some tables send it every second, and a run must be repeatable to the byte.
    MergedClient::UserIdentity::Token = Player.Token = "the-same-in-every-run";
}

void AppDriver::Sit(GameType game, const QString& agent) {
    // The game must have a room of setting 1 for this agent, since the result is dereferenced as
    // it comes.
    const StandIn::RoomInfo& room = *Site.Rooms.FindBySetting(game, agent, 1);
    // A room without a maximum takes twenty times its minimum: a minimum of 500 gives a buy-in of
    // 10,000 and, below, a wallet of 10,000,000.
    const std::int64_t buyIn = room.MaximumBuyIn > 0 ? room.MaximumBuyIn : room.MinimumBuyIn * 20;
    Player.Wallets[agent] = buyIn * 1000;
    MainClient::SceneParams::GameType = game;
    MergedClient::ServerSelection::agentName.Set(agent);
    Enter(FindGame(game)->SceneName(), {.Game = game, .BuyIn = buyIn, .Agent = agent});
}

void AppDriver::Watch(GameType game, const QString& agent) {
    MainClient::SceneParams::GameType = game;
    MergedClient::ServerSelection::agentName.Set(agent);
    Enter(FindGame(game)->SceneName(), {.Game = game, .Agent = agent});
}

void AppDriver::SitAtOneOf(GameType game, std::initializer_list<int> seats) {
    Watch(game);
    // The card rooms name a seat's button by its number, the table controller's family by its seat.
    Until([this] { return IsShown("seats") || IsShown("seat0"); }, 120s, "the table's seats");
    // The condition itself does the tapping: each try goes through `seats` in the caller's order
    // and stops at the first tap that succeeds, so an earlier seat is preferred.
    Until(
        [&] {
            return std::ranges::any_of(seats, [this](int seat) {
                return TryTap(QString("sitButton%1").arg(seat)) || TryTap(QString("seat%1/seatButton").arg(seat));
            });
        },
        120s, "a free seat of those asked for");
    // Each family's dialog of the buy-in.
    constexpr std::array<const char*, 3> Dialogs{"sitInPanel", "sitDownDialog", "buyInDialog"};
    // The array is captured by reference so that the iterator found belongs to the same array as
    // the `end()` it is compared with.
    const auto shown = [this, &Dialogs] {
        return std::ranges::find_if(Dialogs, [this](const char* dialog) { return IsShown(dialog); });
    };
    Until([&] { return shown() != Dialogs.end(); }, 10s, "the dialog that seats");
    Tap(QString(*shown()) + "/confirmButton");
}

void AppDriver::OpenLobby(GameType game) {
    MainClient::SceneParams::GameType = game;
    Open(SceneNames::Lobby);
    UntilShown("roomRow");
}

void AppDriver::ForgetHistory() {
    ForgetSent();
    ForgetLog();
    Http.Calls.clear();
    Audio.Played.clear();
    Audio.StopAll();
    WebView.Opened.clear();
}

} // namespace Nimbra::Testing
