#pragma once

#include "engine/platform/Platform.h"
#include "framework/connection/ConnectionToServer.h"
#include "lobby/session/UserIdentityGetter.h"
#include "lobby/session/UserSession.h"

namespace Nimbra::MainClient {

/// Connects to the master once the identity is known, presents it, and hands the peer to the session.
/// Whatever fails leads back to the login scene.
class ConnectionToMaster : public Scope {
public:
    /// Whether this lobby visit's session has been given its peer.
    static inline bool initialized = false;

    ConnectionToMaster(Tarn::Networking::Client::ConnectionToServer& connectionToServer,
                       const IUserIdentityGetter& userIdentityGetter, UserSession& userSession, IScenes& scenes,
                       IToast& toast);

    void Connect(const QString& playerId, const QString& vendorId, const QString& token);

private:
    void HandleIdentityReply(IPeer& peer, ResponseStatus status, const IncommingMessage& reply);
    void HandleTimeOut();

    Tarn::Logger::DebugLogger _logger{"ConnectionToMaster"};
    Tarn::Networking::Client::ConnectionToServer& _connectionToServer;
    UserSession& _userSession;
    IScenes& _scenes;
    IToast& _toast;
};

} // namespace Nimbra::MainClient
