/*
 * Builds made-up rooms and runs the lobby scene against a scripted master for the lobby's tests.
 * The constructor opens the scene and returns once its first held request is waiting. From there a
 * test answers requests oldest first, or pushes messages that nobody asked for, and looks at the
 * screen after each. Requests for the room list, a room view and a quick seat share one queue, so
 * answers must follow the order of asking.
 */
#pragma once

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/gameclient/Contracts.h"
#include "framework/packets/Constance.h"
#include "framework/packets/MasterPackets.h"
#include "framework/packets/OpCodes.h"
#include "lobby/Games.h"
#include "lobby/Scenes.h"
#include "site/SiteDriver.h"
#include "support/FakeSettings.h"

namespace Nimbra::Testing {

using MergedClient::ServerSelection;
using MergedClient::UserIdentity;

/// The three scenes, with a blank one for every table.
inline void AddLobbyAndBlankTables(SceneCatalogue& catalogue) {
    Lobby::AddScenes(catalogue);
    for (const MainClient::GameInfo& game : MainClient::Games())
        catalogue.Add(game.SceneName(), "SiteTesting/BlankScene");
}

/// `properties` is like "a=1000 b=0".
inline GameServerInformationPacket RoomOf(GameType game, const QString& name, const QString& properties,
                                          std::uint8_t sitting = 3, std::int32_t id = 1) {
    // The setting's id is kept apart from the process id: room 1 has setting 101, which a quick
    // seat request should name.
    GameServerInformationPacket room{
        .ServerProcessId = id, .GameType = game, .SettingId = id + 100, .RoomName = name, .SeatCount = 9};
    room.SittingPlayerCount = sitting;
    // "a=1000 b=0" gives a the text "1000" and b the text "0"; a repeated key keeps its last
    // value.
    for (const QString& property : properties.split(' '))
        room.ExtraProperties[property.section('=', 0, 0)] = property.section('=', 1);
    return room;
}

inline constexpr auto PokerProperties = "a=10000 b=200000 c=1000 k=1 h=500 i=5000";

/// The lobby scene, against a master whose part the test plays: it holds each request until the test answers.
class ScriptedLobby : private FakeSettings, public SiteDriver {
public:
    explicit ScriptedLobby(GameType game = GameType::Poker, const QString& agent = "global")
        : SiteDriver({AddLobbyAndBlankTables}, {}) {
        using enum MainClientToMaster;
        for (const auto op : {LobbyRetrieveRoomList, RequestViewRoom, RequestQuickSeat}) {
            Site.Master.Handle(
                op, [this](StandIn::Account&, const IncommingMessage& request) { _requests.push_back(request); });
        }
        // These statics outlive a single test, so each is set anew before the scene opens.
        UserIdentity::Token = Player.Token;
        MainClient::SceneParams::GameType = game;
        ServerSelection::agentName.Set(agent);
        Tarn::GameClient::UidFromLobby::JoiningRoomUid.clear();
        Open(SceneNames::Lobby);
        Until([this] { return !_requests.empty(); });
    }

    /// Answers the oldest open request.
    void Answer(ResponseStatus status, const Payload& payload = {}) {
        Until([this] { return !_requests.empty(); }, 1s, "a request");
        // A request made during the response joins the back, so the pop still removes the one
        // answered.
        _requests.front().Respond(status, payload);
        _requests.pop_front();
        Step(2);
    }
    void AnswerRooms(std::vector<GameServerInformationPacket> rooms) {
        Answer(ResponseStatus::Success, ListPacket<GameServerInformationPacket>{std::move(rooms)});
    }
    void Push(MasterToMainClient op, const Payload& payload = {}) {
        Site.Master.Broadcast(op, payload);
        Step(2);
    }

    // Initialised before the constructor's body, which needs its token.
    StandIn::Account& Player = Site.Accounts.SignIn("Tester");

private:
    std::deque<IncommingMessage> _requests;
};

} // namespace Nimbra::Testing
