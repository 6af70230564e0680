/*
 * Waits for the identity event, connects to the master, and gives the answered peer to the user
 * session. The identity is sent as soon as a peer exists. Its reply either leads to the session
 * and the waiting-list requests, or loads the login scene, as a timeout also does. The static flag
 * is shared by all instances, so it outlasts the object that set it.
 */
#include "lobby/session/ConnectionToMaster.h"

#include "framework/SceneNames.h"
#include "framework/packets/Constance.h"
#include "framework/packets/MasterPackets.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::MainClient {
namespace {

constexpr Seconds ConnectTimeOut = 5s;

// Folds a refused request and an undecodable body into one empty result, so the caller has a
// single failure to handle. The body is read only on success.
std::optional<IdentifiedByMasterPacket> ReadIdentity(ResponseStatus status, const IncommingMessage& reply) {
    try {
        return status == ResponseStatus::Success ? std::optional(reply.Read<IdentifiedByMasterPacket>()) : std::nullopt;
    } catch (const WireError&) {
        return std::nullopt;
    }
}

} // namespace

ConnectionToMaster::ConnectionToMaster(Tarn::Networking::Client::ConnectionToServer& connectionToServer,
                                       const IUserIdentityGetter& userIdentityGetter, UserSession& userSession,
                                       IScenes& scenes, IToast& toast)
    : _connectionToServer(connectionToServer), _userSession(userSession), _scenes(scenes), _toast(toast) {
    // The getter is held by reference and its values are read when the event is raised, not now,
    // so it must outlive this subscription.
    userIdentityGetter.OnRetrievedUserIdentity.Subscribe(*this, [this, &identity = userIdentityGetter] {
        Connect(identity.PlayerId, identity.VendorId, identity.Token);
    });
}

void ConnectionToMaster::Connect(const QString& playerId, const QString& vendorId, const QString& token) {
    _logger.Trace(QStringLiteral("Connecting to master ip: '%1', port: '%2', secure '%3'")
                      .arg(Constance::Ip, QString::number(Constance::Port), Constance::Secure ? "True" : "False"));
    // Copies the three strings, because they come in by reference and the peer arrives later.
    const auto identify = [=, this](IPeer& peer) {
        peer.SendMessage(MainClientToMaster::Identity,
                         IdentifyToMasterPacket{playerId, vendorId, token, Constance::IpAddress},
                         [this, &peer](ResponseStatus status, const IncommingMessage& reply) {
                             HandleIdentityReply(peer, status, reply);
                         });
    };
    const auto giveUp = [this] { HandleTimeOut(); };
    _connectionToServer.Connect(Constance::Ip, Constance::Port, ConnectTimeOut, identify, giveUp, Constance::Secure);
}

void ConnectionToMaster::HandleIdentityReply(IPeer& peer, ResponseStatus status, const IncommingMessage& reply) {
    const std::optional<IdentifiedByMasterPacket> identity = ReadIdentity(status, reply);
    if (!identity) {
        _logger.Info("Failed to identified by Master");
        _scenes.LoadInBackground(SceneNames::Login);
        return;
    }
    _logger.Info("Identified by Master");
    if (!initialized) {
        _userSession.Initialize(peer, identity->UserId, identity->UserName, identity->ProfilePictureUrl);
        initialized = true;
    }
    using enum MainClientToMaster;
    // Outside the check above: a further successful reply asks for the lists again, but does not
    // initialise the session twice.
    for (const MainClientToMaster request :
         {UpdateCapsaWaitingList, UpdateCemeWaitingList, UpdateBaccaratWaitingList, UpdateBandarSakongWaitingList})
        peer.SendMessage(request);
}

void ConnectionToMaster::HandleTimeOut() {
    const QString text = "Timed out connecting to master!";
    _logger.Info(text);
    _toast.Show(text);
    _scenes.LoadInBackground(SceneNames::Login);
}

} // namespace Nimbra::MainClient
