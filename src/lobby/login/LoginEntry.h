#pragma once

#include "engine/scene/Installer.h"
#include "framework/portal/GameVersion.h"
#include "lobby/login/LoginModule.h"
#include "lobby/pages/WebsiteView.h"
#include "lobby/widgets/LanguageController.h"

namespace Nimbra::MergedClient {

/// The first scene, and the one that every sign-out leads back to.
class LoginEntry : public Installer {
public:
    using Installer::Installer;
    void InstallBindings() override;

private:
    LoginModule _loginModule{*this, "."};
    GameVersion _gameVersion{*this, "versionCheck"};
    LanguageController _language{*this, "language"};
    WebsiteView _website{GetPlatform().WebView, GetPlatform().Device};
    Button _signUp{*this, "signUp"};
    Button _privacyButton{*this, "privacyButton"};
};

} // namespace Nimbra::MergedClient
