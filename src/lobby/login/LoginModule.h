/*
 * Binds the login scene's fields, pages and dialogs by name and declares the requests made from
 * them. Construct must run before OnStart and before a login, because the service pointers are
 * null until then and are used without a check. The module does not own those services, so they
 * must outlive it.
 */
#pragma once

#include "engine/platform/Platform.h"
#include "framework/ui/MessageDialog.h"
#include "lobby/login/LoginController.h"
#include "lobby/widgets/CreateUsernameDialog.h"

namespace Nimbra::MergedClient {

/// Signs the player in through the portal, and makes the login scene's other requests about the account.
class LoginModule : public Component {
public:
    using Component::Component;
    void Construct(IHttp& http, IDevice& device, IScenes& scenes, const Input& input);

    void ShowDialog(const QString& dialogText);
    void CloseDialog();
    void ShowLoginPage();
    void ShowForgotPasswordPage();
    void LoadGameSelectionSceneAsync();
    void Logout();
    static void TestCensor();

    void ForgotPassword();
    void CreateUsername();
    void CheckSeemlessMoney(std::int32_t userID);

private:
    enum class Visitor { Member, Guest };

    void OnStart() override;
    void GetIp();
    void BeginLogin(Visitor visitor);
    Routine RequestLogin(Visitor visitor);
    void PostLogin(Visitor visitor);
    void HandleLoginReply(Visitor visitor, const std::optional<QString>& body);

    // Shares the name "loginPage" with the node below: this one serves the buttons, the other
    // shows and hides the page.
    LoginController _loginController{*this, "loginPage"};
    Node _loginPage{*this, "loginPage"};
    Node _forgotPasswordPage{*this, "forgotPasswordPage"};
    Field _usernameInputField{*this, "usernameInputField"};
    Field _passwordInputField{*this, "passwordInputField"};
    Field _emailInputField{*this, "emailInputField"};
    Button _forgetPassword{*this, "forgetPassword"};
    Button _backToLoginButton{*this, "backToLoginButton"};
    Button _submitForgotPasswordButton{*this, "submitForgotPasswordButton"};
    CreateUsernameDialog _createUsernameDialog{*this, "createUsernameDialog"};
    MessageDialog _dialogBox{*this, "dialogBox"};

    IHttp* _http = nullptr;
    IDevice* _device = nullptr;
    IScenes* _scenes = nullptr;
    // Pending while the public address is being looked up; a login waits for it to end.
    HttpRequest _ipLookup;
    // Set once Constance::IpAddress holds an answer, and not cleared afterwards, so later logins
    // skip the lookup.
    bool _ipGet = false;
};

} // namespace Nimbra::MergedClient
