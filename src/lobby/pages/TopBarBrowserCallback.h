/*
 * Declares the lobby's way out to the system's browser: each page method ends in OpenUrl, which
 * hands the address to the device, while Logout works on the session and the scenes instead.
 */
#pragma once

#include "engine/platform/Platform.h"
#include "lobby/session/UserIdentityGetter.h"
#include "lobby/session/UserSession.h"

namespace Nimbra {

/// Opens the portal's pages in the system's browser, and signs out from the lobby.
class TopBarBrowserCallback {
public:
    TopBarBrowserCallback(MainClient::UserSession& userSession, const MainClient::IUserIdentityGetter& identity,
                          IDevice& device, IScenes& scenes)
        : _userSession(userSession), _identity(identity), _device(device), _scenes(scenes) {}

    void OpenUrl(const QUrl& url) { _device.OpenUrl(url); }
    void OpenHome();
    void OpenGameHistory();
    void OpenAvatarChange();
    void OpenJackpot();
    void OpenTermAndCondition();
    void OpenTutorial();
    void Logout();

private:
    // None of the four is owned, so each must outlive this object.
    MainClient::UserSession& _userSession;
    const MainClient::IUserIdentityGetter& _identity;
    IDevice& _device;
    IScenes& _scenes;
};

} // namespace Nimbra
