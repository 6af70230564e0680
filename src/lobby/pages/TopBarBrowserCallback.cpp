/*
 * Builds the addresses of the portal's pages for the system's browser and ends the session on
 * logout. Pages that act for a player take the user id from the session and the token from the
 * identity getter; the others need neither.
 */
#include "lobby/pages/TopBarBrowserCallback.h"

#include "engine/platform/Settings.h"
#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/portal/Portal.h"
#include "lobby/pages/WebsiteView.h"

namespace Nimbra {

void TopBarBrowserCallback::OpenHome() {
    OpenUrl(Settings::Current().HomeUrl);
}

void TopBarBrowserCallback::OpenGameHistory() {
    OpenUrl(Portal::PageUrl(GameHistoryPath(_userSession.UserId, _identity.Token)));
}

void TopBarBrowserCallback::OpenAvatarChange() {
    OpenUrl(Portal::PageUrl(UpdateProfilePath(_userSession.UserId, _identity.Token)));
}

void TopBarBrowserCallback::OpenJackpot() {
    OpenUrl(Portal::PageUrl("/jackpot"));
}

void TopBarBrowserCallback::OpenTermAndCondition() {
    OpenUrl(Portal::PageUrl("/termscondition"));
}

void TopBarBrowserCallback::OpenTutorial() {
    OpenUrl(Portal::PageUrl("/tutorial"));
}

// The flag is set and the session ended before the login scene is loaded, so the scene starts
// after both.
void TopBarBrowserCallback::Logout() {
    MergedClient::ServerSelection::showServerSelection = true;
    _userSession.Disconnect(MainClient::DisconnectReason::LogOut);
    _scenes.Load(SceneNames::Login);
}

} // namespace Nimbra
