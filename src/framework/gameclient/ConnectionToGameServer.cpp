/*
 * Joins a game server and later replaces a lost connection. `Connect` leads through `Identify` to
 * `Validate`, which passes the welcome to the client or returns to the lobby. Each `Reconnect` is
 * a separate attempt whose peer waits in `_candidates` from `PresentToken` until `Settle`; the
 * first to succeed becomes `_peer` and the other candidates are closed. Attempts running together
 * share a lifetime that `AbandonAttempts` ends, so late opens and replies can tell that they are
 * no longer wanted. `Connect` must come before `Reconnect`, which reuses its address.
 */
#include "framework/gameclient/ConnectionToGameServer.h"

#include "engine/core/Log.h"
#include "framework/connection/ConnectionToServer.h"
#include "framework/packets/Constance.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::Tarn::GameClient {
namespace {

using Networking::IncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::Client::ConnectionToServer;

constexpr Seconds ConnectTimeOut = 5s;
constexpr Seconds IdentityTimeOut = 5s;
/// Short, because the next attempt is never far behind.
constexpr Seconds ReconnectTimeOut = 2s;
constexpr Seconds ReconnectReplyTimeOut = 1s;

void CloseAttempt(IPeer& peer) {
    if (!peer.IsDisconnected())
        peer.Disconnect("Reconnection attempt abandoned");
}

} // namespace

ConnectionToGameServer::ConnectionToGameServer(const IUid& uid, IGameClientImplementation& client,
                                               std::function<void()> returnToLobby)
    : _uid(uid), _client(client), _returnToLobby(std::move(returnToLobby)) {}

void ConnectionToGameServer::Connect(ConnectionToServer& connection, const QString& ip, std::uint16_t port) {
    _ip = ip;
    _port = port;
    GetGameClientUserInformationPacket identity;
    identity.uid = _uid.Uid();
    identity.ipAddress = Constance::IpAddress;
    identity.isViewer = Constance::isViewer;
    Log::Line(identity.isViewer ? "True" : "False");

    const auto onConnected = [this, identity](IPeer& peer) { Identify(peer, identity); };
    const auto onTimeOut = [this] {
        _logger.Info("Timed out connecting to GameServer.");
        _returnToLobby();
    };
    connection.Connect(ip, port, ConnectTimeOut, onConnected, onTimeOut, Constance::Secure);
}

void ConnectionToGameServer::Identify(IPeer& peer, const GetGameClientUserInformationPacket& identity) {
    // Set before validation, so that `Disconnect` can already close a connection that is still
    // waiting for its welcome.
    _peer = &peer;
    _logger.Trace("Connected to GameServer");
    const auto onReply = [this, &peer](ResponseStatus status, const IncommingMessage& response) {
        Validate(peer, status, response);
    };
    peer.SendMessage(GameClientToGameServer::Identity, identity, onReply, IdentityTimeOut);
}

void ConnectionToGameServer::Validate(IPeer& peer, ResponseStatus status, const IncommingMessage& response) {
    JoinedGameServerPacket welcome;
    const auto readWelcome = [&] { welcome = response.Read<JoinedGameServerPacket>(); };
    // A welcome that cannot be read is treated like a refusal: the error is caught and the player
    // goes back to the lobby.
    if (status != ResponseStatus::Success || !Log::Catching(readWelcome)) {
        // A welcome holds tokens, so only a refusal's text is logged.
        if (status != ResponseStatus::Success && response.HasData())
            Log::Line(response.AsString());
        _logger.Info("Failed validation of GameServer, quiting application.");
        _returnToLobby();
        return;
    }
    // The client takes the welcome before `OnJoinedGameServer` is raised, so subscribers to that
    // event meet a client that already has it.
    _client.OnValidated(peer, welcome);
    OnJoinedGameServer.Raise(welcome);
    WatchForLoss(peer);
    // A close is handed over before a welcome of the same frame, when nobody was listening yet.
    if (peer.IsDisconnected())
        peer.OnDisconnected.Raise("^disconnected_from_server");
}

void ConnectionToGameServer::Reconnect(ConnectionToServer& connection, const QString& reconnectionToken,
                                       std::function<void()> onSuccess, std::function<void()> onFailed) {
    Log::Line("Reconnecting...");
    const Attempt attempt{reconnectionToken, std::move(onSuccess), std::move(onFailed), _attempts.Lifetime()};
    const auto onConnected = [this, attempt](IPeer& peer) { PresentToken(peer, attempt); };
    // An attempt that does not open in time is only logged: `onFailed` is kept for a reply with
    // the status `Failed`.
    const auto onTimeOut = [this] { _logger.Info("Timed out reconnecting to GameServer."); };
    connection.Connect(_ip, _port, ReconnectTimeOut, onConnected, onTimeOut, Constance::Secure);
}

void ConnectionToGameServer::PresentToken(IPeer& peer, const Attempt& attempt) {
    // The token must not be shown again: the server could move the seat to this connection.
    if (attempt.Wanted.expired()) {
        CloseAttempt(peer);
        return;
    }
    // Listed until its reply comes, so that `AbandonAttempts` can close it in the meantime.
    _candidates.push_back(&peer);
    _logger.Trace("On Peer connected, try to reconnect...");
    const auto onReply = [this, &peer, attempt](ResponseStatus status, const IncommingMessage&) {
        // A reply after abandonment needs no handling, because `AbandonAttempts` has already taken
        // the peer off the list and closed it.
        if (!attempt.Wanted.expired())
            Settle(peer, status, attempt);
    };
    peer.SendMessage(GameClientToGameServer::Reconnect, attempt.Token, onReply, ReconnectReplyTimeOut);
}

void ConnectionToGameServer::Settle(IPeer& peer, ResponseStatus status, const Attempt& attempt) {
    // Comes off the list first, or `AbandonAttempts` below would close the very peer that has just
    // succeeded.
    std::erase(_candidates, &peer);
    // A close is handed over before a reply of the same frame; such a peer would never report its loss again.
    if (status == ResponseStatus::Success && peer.IsDisconnected())
        status = ResponseStatus::NotConnected;

    if (status == ResponseStatus::Success) {
        _logger.Trace("Success reconnecting to gameserver.");
        AbandonAttempts();
        _peer = &peer;
        attempt.OnSuccess();
        _client.OnReconnected(peer);
        WatchForLoss(peer);
        return;
    }
    CloseAttempt(peer);
    // Only `Failed` calls `OnFailed`. Any other status, such as the `NotConnected` set above, ends
    // this attempt alone and leaves the others running.
    if (status == ResponseStatus::Failed) {
        _logger.Info("Failed reconnecting to gameserver.");
        attempt.OnFailed();
    } else {
        _logger.Info("Reconnecting to gameserver failed with status: " + ToString(status));
    }
}

void ConnectionToGameServer::Disconnect(const QString& reason) {
    AbandonAttempts();
    if (!_peer) {
        _logger.Warn("Disconnect with reason: " + reason +
                     " while connection is not established or already disconnected!");
        return;
    }
    _logger.Info("Disconnecting from GameServer, reason: " + reason + ".");
    // `_peer` is cleared before the call, so a handler that calls `Disconnect` again meanwhile
    // finds nothing left to close.
    std::exchange(_peer, nullptr)->Disconnect(reason);
}

void ConnectionToGameServer::AbandonAttempts() {
    // Ended before the peers are closed, so that a reply set off by the closing is not taken for a
    // wanted one.
    _attempts.Clear();
    for (IPeer* candidate : std::exchange(_candidates, {}))
        CloseAttempt(*candidate);
}

void ConnectionToGameServer::WatchForLoss(IPeer& peer) {
    // Lets go of the previous peer, so that only the latest one's end is passed on.
    _peerSubscription.Clear();
    peer.OnDisconnected.Subscribe(_peerSubscription, [this](const QString& reason) { OnDisconnected.Raise(reason); });
}

} // namespace Nimbra::Tarn::GameClient
