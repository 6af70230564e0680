/*
 * Wires up the login scene: hands the platform's services to the login module and the version
 * check, and leads two buttons to the website's registration and privacy pages.
 */
#include "lobby/login/LoginEntry.h"

#include "lobby/session/SessionEndChecker.h"

namespace Nimbra::MergedClient {

void LoginEntry::InstallBindings() {
    Platform& platform = GetPlatform();
    MainClient::SessionEndChecker::CreateOnce(platform);
    _loginModule.Construct(platform.Http, platform.Device, platform.Scenes, platform.Input);
    _gameVersion.Construct(platform.Http, platform.Device);
    _signUp.OnClick.Subscribe(*this, [this] { _website.OpenRegistration(); });
    _privacyButton.OnClick.Subscribe(*this, [this] { _website.OpenPrivacyPolicy(); });
}

} // namespace Nimbra::MergedClient
