#pragma once

#include "engine/platform/Platform.h"
#include "engine/time/Actor.h"

namespace Nimbra::MainClient {

class UserSession;

/// Marks the player away once a minute, and tells the master at the next key or touch that the player is back.
/// One serves the whole run, and outlives the sessions that it is given.
class SessionEndChecker : public Actor {
public:
    /// Makes the shared checker unless there is one, and keeps it across scene loads.
    static SessionEndChecker& CreateOnce(Platform& platform);
    /// Null until then.
    static SessionEndChecker* Instance();

    SessionEndChecker(Clock& clock, const Input& input);

    void SetSession(UserSession& session);
    void Disconnect();
    void DisconnectFromLobby();

private:
    [[nodiscard]] UserSession* Session() const { return _sessionLifetime.expired() ? nullptr : _userSession; }
    Routine MarkAway();
    void CheckBack();

    const Input& _input;
    UserSession* _userSession = nullptr;
    std::weak_ptr<void> _sessionLifetime;
    bool _isAfk = false;
};

} // namespace Nimbra::MainClient
