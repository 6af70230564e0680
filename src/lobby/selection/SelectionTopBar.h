#pragma once

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/ui/PictureLoader.h"

namespace Nimbra::MergedClient {

/// The name, balance and picture that the login gave.
class UserAccountViewAndroid : public Component {
public:
    using Component::Component;
    void Construct(IHttp& http) { _http = &http; }
    void LoadProfilePicture();

private:
    void OnStart() override;

    PictureLoader _profilePicture{*this, "profilePicture"};
    Label _username{*this, "username"};
    Label _money{*this, "money"};
    Picture _moneyIcon{*this, "moneyIcon"};
    IHttp* _http = nullptr;
};

/// Signs out, after asking.
class TopBarAndroidCallback : public Component {
public:
    using Component::Component;
    void Construct(IScenes& scenes);

    /// Opens the question, or closes it if it is open.
    void DisplaySignOut();
    void SignOut();

private:
    Button _signOutButton{*this, "signOutButton"};
    Node _signOutDialog{*this, "signOutDialog"};
    Button _confirmButton{_signOutDialog, "confirmSignOutButton"};
    Button _cancelButton{_signOutDialog, "cancelSignOutButton"};
    IScenes* _scenes = nullptr;
};

} // namespace Nimbra::MergedClient
