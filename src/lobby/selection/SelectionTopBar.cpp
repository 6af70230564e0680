/*
 * Fills the top bar of the selection scene from the shared user identity and handles signing out.
 * The account values are read once at start; the balance is the one that
 * UserAccountView::ShowMoney last stored, if the player has been in the lobby. Signing out goes
 * through a dialog that one toggle both opens and cancels.
 */
#include "lobby/selection/SelectionTopBar.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "lobby/pages/WebsiteView.h"
#include "lobby/session/SessionEndChecker.h"

namespace Nimbra::MergedClient {

void UserAccountViewAndroid::OnStart() {
    LoadProfilePicture();
    _username.SetText(UserIdentity::Username);
    _money.SetText(Extensions::ToStringWithCommas(UserIdentity::Money, false));
    // The money is that of the server that the login or the last lobby visit chose.
    _moneyIcon.SetSprite(Art::Coin(ServerSelection::agentName.Get()));
}

void UserAccountViewAndroid::LoadProfilePicture() {
    _profilePicture.Replace(*_http, AvatarUrl(UserIdentity::Avatar));
}

void TopBarAndroidCallback::Construct(IScenes& scenes) {
    _scenes = &scenes;
    _signOutButton.OnClick.Subscribe(*this, &TopBarAndroidCallback::DisplaySignOut);
    _cancelButton.OnClick.Subscribe(*this, &TopBarAndroidCallback::DisplaySignOut);
    _confirmButton.OnClick.Subscribe(*this, &TopBarAndroidCallback::SignOut);
}

void TopBarAndroidCallback::DisplaySignOut() {
    _signOutDialog.SetShown(!_signOutDialog.IsShown());
}

void TopBarAndroidCallback::SignOut() {
    UserIdentity::SignOut();
    // There may be no checker; signing out then has no session to disconnect and goes straight on
    // to the login scene.
    if (MainClient::SessionEndChecker* checker = MainClient::SessionEndChecker::Instance())
        checker->Disconnect();
    _scenes->Load(SceneNames::Login);
}

} // namespace Nimbra::MergedClient
