/*
 * Learns the game server's port from the master over a short connection of its own, then starts
 * the game server's handshake with that port. Control moves through callbacks: a successful
 * connection leads to the request, and its reply leads to `_gameServer`. A time-out while
 * connecting, a reply other than `Success` and a reply that cannot be read all end in `Fail`.
 */
#include "framework/gameclient/ConnectionToMaster.h"

#include "engine/core/Log.h"
#include "framework/connection/ConnectionToServer.h"
#include "framework/packets/Constance.h"
#include "framework/packets/MasterPackets.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::Tarn::GameClient {
namespace {

using Networking::IncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::Client::ConnectionToServer;

constexpr Seconds ConnectTimeOut = 5s;
constexpr Seconds AddressTimeOut = 5s;

} // namespace

ConnectionToMaster::ConnectionToMaster(ConnectionToServer& connectionToServer, ConnectionToGameServer& gameServer,
                                       const IUid& uid, std::function<void()> returnToLobby)
    : _connectionToServer(connectionToServer), _gameServer(gameServer), _uid(uid),
      _returnToLobby(std::move(returnToLobby)) {}

void ConnectionToMaster::Connect(ConnectionToServer& connectionToServerForGameServer) {
    _logger.Trace(QStringLiteral("Connecting to master ip: '%1', port: '%2', secure '%3'")
                      .arg(Constance::Ip, QString::number(Constance::Port), Constance::Secure ? "True" : "False"));
    // `next` is held by reference and used only when the master's reply has come, so the caller's
    // connection must live at least that long.
    const auto onConnected = [this, &next = connectionToServerForGameServer](IPeer& peer) {
        RequestAddress(peer, next);
    };
    const auto onTimeOut = [this] { Fail("Timed out connecting to master."); };
    _connectionToServer.Connect(Constance::Ip, Constance::Port, ConnectTimeOut, onConnected, onTimeOut,
                                Constance::Secure);
}

void ConnectionToMaster::RequestAddress(IPeer& peer, ConnectionToServer& next) {
    _logger.Trace("Connected to master!");
    const auto onReply = [this, &peer, &next](ResponseStatus status, const IncommingMessage& response) {
        GameServerAddressPacket address;
        const auto readAddress = [&] { address = response.Read<GameServerAddressPacket>(); };
        // The status is tested first, so a body is read only from a successful reply. A read that
        // fails then counts as a failed request.
        if (status != ResponseStatus::Success || !Log::Catching(readAddress)) {
            Fail("Failed requesting server address, quiting application.");
            return;
        }
        Log::Error(address.Ip + ' ' + QString::number(address.Port));
        // The master has nothing more to give once the port is known, so its connection is closed
        // before the next one begins.
        peer.Disconnect("Success Request Server Address");
        // Every game server is reached at the master's host, whatever address the reply names.
        _gameServer.Connect(next, Constance::Ip, address.Port);
    };
    // The ticket is fetched from `_uid` as the request is sent, not when this object is built.
    peer.SendMessage(GameClientToMaster::RequestServerAddress, _uid.Uid(), onReply, AddressTimeOut);
}

void ConnectionToMaster::Fail(const QString& message) {
    _logger.Info(message);
    _returnToLobby();
}

} // namespace Nimbra::Tarn::GameClient
