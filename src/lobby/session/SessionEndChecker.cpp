/*
 * Keeps one actor alive across scenes, which sets an away flag on a timer and clears it when it
 * next sees input held. The current session comes in through SetSession and is reached through a
 * lifetime check, so a disconnect after the session has gone does nothing.
 */
#include "lobby/session/SessionEndChecker.h"

#include "framework/packets/OpCodes.h"
#include "lobby/session/UserSession.h"

namespace Nimbra::MainClient {
namespace {

constexpr Seconds AwayInterval = 60s;

std::weak_ptr<SessionEndChecker> sharedChecker;

} // namespace

SessionEndChecker& SessionEndChecker::CreateOnce(Platform& platform) {
    if (sharedChecker.expired()) {
        const auto checker = std::make_shared<SessionEndChecker>(platform.Clock, platform.Input);
        platform.Scenes.KeepAcrossLoads(checker);
        // Only a weak pointer stays here. The scenes hold the checker, and the dereference below
        // relies on that once the local share is gone.
        sharedChecker = checker;
    }
    return *Instance();
}

SessionEndChecker* SessionEndChecker::Instance() {
    return sharedChecker.lock().get();
}

SessionEndChecker::SessionEndChecker(Clock& clock, const Input& input) : Actor(clock), _input(input) {
    MarkAway();
    clock.OnUpdate.Subscribe(*this, &SessionEndChecker::CheckBack);
}

void SessionEndChecker::SetSession(UserSession& session) {
    _userSession = &session;
    _sessionLifetime = session.Lifetime();
}

void SessionEndChecker::Disconnect() {
    if (UserSession* session = Session())
        session->Disconnect(DisconnectReason::LogOut);
}

void SessionEndChecker::DisconnectFromLobby() {
    if (UserSession* session = Session())
        session->Disconnect(DisconnectReason::BackButton);
}

Routine SessionEndChecker::MarkAway() {
    while (true) {
        // Input does not restart this wait: a key pressed at 59 s does not stop the flag from
        // being set at 60 s.
        co_await Wait(AwayInterval);
        _isAfk = true;
    }
}

void SessionEndChecker::CheckBack() {
    // Before the first lobby visit the mark stays. After it, outside the lobby, the notice goes nowhere.
    if (!_isAfk || !_userSession || !_input.IsAnythingHeld())
        return;
    // Cleared before sending, so a key held over many updates sends one notice, not one per
    // update.
    _isAfk = false;
    if (UserSession* session = Session())
        session->SendMessage(GameClientToMaster::RequestNotAfk, session->UserId);
}

} // namespace Nimbra::MainClient
