/*
 * Sends the player's join, quick-seat and view requests to the master and acts on the replies. In
 * MergedJoinRoomModule a granted ticket goes through Enter, which loads the scene and leaves the
 * ticket in shared state for it, while StayWith reports a failure and keeps the player in the
 * lobby. WebBrowserJoinRoomModule sends its three requests through Request, which turns the ticket
 * into a page address instead.
 */
#include "lobby/join/JoinRoomModule.h"

#include "framework/SharedState.h"
#include "framework/gameclient/Contracts.h"
#include "framework/packets/Constance.h"
#include "framework/packets/MasterPackets.h"
#include "lobby/Games.h"
#include "lobby/widgets/LobbyWidgets.h"

#include <stdexcept>

namespace Nimbra::MainClient {
namespace {

// Shared by the requests of both modules.
constexpr Seconds JoinTimeOut = 15s;
constexpr auto FailedText = "Failed getting room information, please try again!";

// Only a timeout has a text of its own; the other statuses passed here share the general one.
QString FailureText(ResponseStatus status) {
    return status == ResponseStatus::Timeout ? "Time out, please try again!" : FailedText;
}

// Reasons are compared exactly, case included. An unknown or empty reason is reported as no empty
// room.
QString RefusalText(const QString& reason) {
    if (reason == "InQueued")
        return "You are already in the queue. Please check your queue at Lobby.";
    if (reason == "SameIP")
        return "The remaining rooms for this rank has same IP players. Please choose other rank.";
    if (reason == "ClosedGame")
        return "This game is temporary closed, Please try again later.";
    return "There is no empty room for this rank";
}

RequestQuickSeatPacket QuickSeatRequest(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                                        bool asDealer, bool fastRoom) {
    // The agent name is read as the packet is built, so the request carries the selection of that
    // moment.
    return {MergedClient::ServerSelection::agentName.Get(), gameType, settingId, sitInAmount, asDealer, fastRoom};
}

} // namespace

// All but the indicator are kept by reference, so they must outlive this module.
MergedJoinRoomModule::MergedJoinRoomModule(UserSession& userSession, GeneralDialogController& generalDialog,
                                           Node joiningIndicator, IScenes& scenes, IToast& toast)
    : _userSession(userSession), _generalDialog(generalDialog), _dialogJoiningRoom(std::move(joiningIndicator)),
      _scenes(scenes), _toast(toast) {}

void MergedJoinRoomModule::RequestViewTable(GameType gameType, std::int32_t serverProcessId) {
    _dialogJoiningRoom.Show();
    Constance::isViewer = true;
    // The game type is copied into the handler, because the reply names only the ticket and Enter
    // needs the game to find the scene.
    const auto handleReply = [this, gameType](ResponseStatus status, const IncommingMessage& reply) {
        if (status == ResponseStatus::Success) {
            Enter(reply.AsString(), gameType, true);
            return;
        }
        // A success has already returned, so the text logged here is not a ticket.
        if (reply.HasData())
            Log::Line(reply.AsString());
        // With Invalid the reply's own text is shown to the player; the other failures get a fixed
        // text.
        StayWith(status == ResponseStatus::Invalid ? reply.AsString() : FailureText(status));
    };
    _userSession.SendMessage(MainClientToMaster::RequestViewRoom, serverProcessId, handleReply, JoinTimeOut);
}

void MergedJoinRoomModule::RequestQuickSeat(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                                            bool capsaDealerSitAsDealer, bool fastRoom) {
    _dialogJoiningRoom.Show();
    Constance::isViewer = false;
    const auto handleReply = [this, gameType](ResponseStatus status, const IncommingMessage& reply) {
        // Failed is tested first because only that reply is read as a refusal reason. A place in
        // the waiting list arrives as a success, so its marker text must be caught before Enter
        // would take it for a ticket.
        if (status == ResponseStatus::Failed)
            StayWith(RefusalText(reply.AsString()));
        else if (status != ResponseStatus::Success)
            StayWith(FailureText(status));
        else if (reply.AsString() == "AddedIntoQueueList")
            StayWith("You are added into dealer's waiting list. Please check your queue at Lobby.");
        else
            Enter(reply.AsString(), gameType, false);
    };
    _userSession.SendMessage(MainClientToMaster::RequestQuickSeat,
                             QuickSeatRequest(gameType, settingId, sitInAmount, capsaDealerSitAsDealer, fastRoom),
                             handleReply, JoinTimeOut);
}

// Differs from the other two requests: the game is checked before anything is sent, and a failed
// reply shows a toast instead of the dialog.
void MergedJoinRoomModule::AttemptJoinRoom(GameType gameType, std::int32_t serverProcessId) {
    if (!GetSceneNameOfGameType(gameType)) {
        Log::Error("AttempJoinRoom: Unknown GameType");
        return;
    }
    _dialogJoiningRoom.Show();
    const auto handleReply = [this, gameType](ResponseStatus status, const IncommingMessage& reply) {
        if (status == ResponseStatus::Success) {
            // The session is ended before the table's scene is requested; the quick-seat and view
            // replies go to Enter without this.
            _userSession.Disconnect({});
            Enter(reply.AsString(), gameType, false);
        } else {
            _toast.Show(FailureText(status));
            _dialogJoiningRoom.Hide();
        }
    };
    _userSession.SendMessage(MainClientToMaster::RequestJoinRoom, serverProcessId, handleReply, JoinTimeOut);
}

// The ticket has already been granted, so no request is sent and the player enters directly, not
// as a viewer.
void MergedJoinRoomModule::JoinSuccess(const QString& msg, GameType gameType) {
    Enter(msg, gameType, false);
}

std::optional<QString> MergedJoinRoomModule::GetSceneNameOfGameType(GameType gameType) {
    const GameInfo* game = FindGame(gameType);
    return game ? std::optional(game->SceneName()) : std::nullopt;
}

// Order is the point here: find the scene, claim the departure, request the load, and only then
// publish the ticket. A game without a scene is turned away before _isLeaving is set, so a later
// ticket can still succeed. On success the joining indicator is left showing.
void MergedJoinRoomModule::Enter(const QString& ticket, GameType gameType, bool isViewer) {
    const std::optional<QString> scene = GetSceneNameOfGameType(gameType);
    if (!scene) {
        StayWith(FailedText);
        return;
    }
    // Of two tickets in one frame the first decides the scene, so it must also be the one presented there.
    if (std::exchange(_isLeaving, true))
        return;
    // Load throws for a name it does not know. Taking _isLeaving back then matters, as otherwise
    // each later ticket would be dropped silently.
    try {
        _scenes.Load(*scene); // At the end of the frame, so the ticket below is in place by then.
    } catch (const std::invalid_argument&) {
        // A table that this build does not have: the player stays, as for a game that has no table at all.
        _isLeaving = false;
        Log::Error("There is no scene " + *scene);
        StayWith(FailedText);
        return;
    }
    // Written only once the load has been accepted, so a failed one leaves the previous ticket in
    // place.
    Tarn::GameClient::UidFromLobby::JoiningRoomUid = ticket;
    Constance::isViewer = isViewer;
    Log::Line("Joined a room; opening " + *scene);
}

void MergedJoinRoomModule::StayWith(const QString& message) {
    _generalDialog.Show(message);
    _dialogJoiningRoom.Hide();
}

void WebBrowserJoinRoomModule::AttemptJoinRoom(GameType gameType, std::int32_t serverProcessId) {
    Request(gameType, MainClientToMaster::RequestJoinRoom, serverProcessId);
}

void WebBrowserJoinRoomModule::RequestQuickSeat(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                                                bool capsaDealerSitAsDealer, bool fastRoom) {
    Request(gameType, MainClientToMaster::RequestQuickSeat,
            QuickSeatRequest(gameType, settingId, sitInAmount, capsaDealerSitAsDealer, fastRoom));
}

void WebBrowserJoinRoomModule::RequestViewTable(GameType gameType, std::int32_t serverProcessId) {
    Request(gameType, MainClientToMaster::RequestViewRoom, serverProcessId);
}

// Poker and Omaha share one page path. Private poker is not listed, so it falls to the default and
// gets no path.
std::optional<QString> WebBrowserJoinRoomModule::GamePathOf(GameType gameType) const {
    switch (gameType) {
    case GameType::Poker:
    case GameType::OmahaPoker: return _config.GamePathPoker;
    case GameType::DominoPlayer: return _config.GamePathDominoPlayer;
    case GameType::DominoDealer: return _config.GamePathDominoDealer;
    case GameType::CapsaPlayer: return _config.GamePathCapsaPlayer;
    case GameType::CapsaDealer: return _config.GamePathCapsaDealer;
    default: return std::nullopt;
    }
}

// A game without a page path is logged and nothing is sent. The address is replaced only on
// success, so after a failure GamePageUrl still holds the previous one.
void WebBrowserJoinRoomModule::Request(GameType gameType, Tarn::Networking::AnyOpCode opCode,
                                       Tarn::Networking::Payload payload) {
    const std::optional<QString> path = GamePathOf(gameType);
    if (!path) {
        Log::Error("AttempJoinRoom: Unknwon GameType");
        return;
    }
    // The path is copied into the handler, since the reply may come after this function has
    // returned.
    const auto handleReply = [this, path](ResponseStatus status, const IncommingMessage& reply) {
        // The ticket is percent-encoded so that its characters cannot break the query: "a+b"
        // becomes "a%2Bb".
        if (status == ResponseStatus::Success)
            GamePageUrl = _config.WebServerUrl + '/' + *path + "?uid=" + QUrl::toPercentEncoding(reply.AsString());
        else
            _toast.Show(FailureText(status));
    };
    _userSession.SendMessage(opCode, std::move(payload), handleReply, JoinTimeOut);
}

} // namespace Nimbra::MainClient
