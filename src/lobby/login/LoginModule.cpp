/*
 * Runs the login scene's requests and decides what follows each reply. A login goes from
 * BeginLogin through RequestLogin, which waits for the public address, to PostLogin and
 * HandleLoginReply; success stores the identity in process-wide values and loads the game
 * selection, or first asks for a user name. Failures end in the shared message box, and
 * CloseDialog then enables the buttons again. Construct has to come before all of this, since it
 * sets the service pointers.
 */
#include "lobby/login/LoginModule.h"

#include "engine/platform/Settings.h"
#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/packets/Constance.h"
#include "framework/portal/Portal.h"
#include "lobby/login/LoginReply.h"

#include <QRegularExpression>

namespace Nimbra::MergedClient {
namespace {

/// The partner whose players' balances are fetched once more after the login.
constexpr auto SeamlessWalletVendor = "MERIVANE";
/// The user name of an account that has not chosen one.
constexpr auto NoUsername = "NUL";
constexpr Seconds BalanceRetryDelay = 1s;

} // namespace

void LoginModule::Construct(IHttp& http, IDevice& device, IScenes& scenes, const Input& input) {
    _http = &http;
    _device = &device;
    _scenes = &scenes;
    _loginController.Construct(device);

    _loginController.OnSubmitClicked.Subscribe(*this, [this] { BeginLogin(Visitor::Member); });
    _loginController.OnGuestLoginClicked.Subscribe(*this, [this] { BeginLogin(Visitor::Guest); });
    _usernameInputField.OnSubmit.Subscribe(*this, [this] { _passwordInputField.Focus(); });
    // Submitting the password field counts as pressing the button, so it is ignored while the
    // button is disabled; otherwise a member's login under way could be sent twice.
    _passwordInputField.OnSubmit.Subscribe(*this, [this] {
        if (_loginController.SubmitButton.IsInteractable())
            BeginLogin(Visitor::Member);
    });
    _forgetPassword.OnClick.Subscribe(*this, &LoginModule::ShowForgotPasswordPage);
    _backToLoginButton.OnClick.Subscribe(*this, &LoginModule::ShowLoginPage);
    _submitForgotPasswordButton.OnClick.Subscribe(*this, &LoginModule::ForgotPassword);
    _createUsernameDialog.SubmitButton.OnClick.Subscribe(*this, &LoginModule::CreateUsername);
    input.OnKeyPressed.Subscribe(*this, [this](Qt::Key key) {
        if (key == Qt::Key_Escape)
            _scenes->Quit();
    });
}

void LoginModule::OnStart() {
    // The value is process-wide and may still be Casual from an earlier login. It starts from
    // Global here, and the login reply may change it.
    ServerSelection::agentName.Set(CurrencyServer::Global);
    GetIp();
}

void LoginModule::GetIp() {
    // The request is kept so that RequestLogin can tell a lookup still under way from one that has
    // ended. A failure is only logged here; the player hears of it when a login needs the address.
    _ipLookup = _http->GetText(*this, Settings::Current().IpServiceUrl, [this](const std::optional<QString>& address) {
        if (!address) {
            Log::Error("The public address could not be looked up.");
            return;
        }
        Constance::IpAddress = *address;
        _ipGet = true;
    });
}

void LoginModule::BeginLogin(Visitor visitor) {
    // The pressed button stays disabled until CloseDialog, so a failed login has to end in
    // ShowDialog or the player could not try again.
    ServerSelection::showServerSelection = true;
    (visitor == Visitor::Member ? _loginController.SubmitButton : _loginController.GuestLoginButton)
        .SetInteractable(false);
    RequestLogin(visitor);
}

Routine LoginModule::RequestLogin(Visitor visitor) {
    // A lookup that failed earlier is started afresh, so pressing the button again is also the way
    // to retry it. One that is still running is simply awaited.
    if (!_ipGet && !_ipLookup.IsPending())
        GetIp();
    co_await WaitUntil([this] { return !_ipLookup.IsPending(); });
    if (_ipGet)
        PostLogin(visitor);
    else
        ShowDialog(Tr("^failed_connect_server"));
}

// A guest is known by the device's id, a member by user name and password. Constance::IpAddress
// must be filled by now, which RequestLogin ensures.
void LoginModule::PostLogin(Visitor visitor) {
    const bool isGuest = visitor == Visitor::Guest;
    Log::Line(isGuest ? "try RequestGuestLogin" : "try login");
    HttpForm form =
        isGuest ? HttpForm{{"uniqueId", _device->UniqueId()}}
                : HttpForm{{"username", _usernameInputField.Text.Get()}, {"password", _passwordInputField.Text.Get()}};
    form.emplace_back("ipaddress", Constance::IpAddress);
    form.emplace_back("device", "Android");
    Portal::Call(*_http, *this, isGuest ? "GuestLogin" : "Login", std::move(form),
                 [this, visitor](const std::optional<QString>& body) { HandleLoginReply(visitor, body); });
}

void LoginModule::HandleLoginReply(Visitor visitor, const std::optional<QString>& body) {
    // A missing body is parsed as an empty one, which gives no reply. It also equals none of the
    // words below, so it ends in the connection message.
    if (const std::optional<LoginReply> reply = LoginReply::Parse(body.value_or(QString()))) {
        if (visitor == Visitor::Guest) {
            reply->StoreForGuest();
        } else {
            reply->StoreForLogin();
            // Runs beside the steps below, which do not wait for it. It must follow StoreForLogin,
            // which would otherwise overwrite the fetched balance with the reply's.
            if (reply->VendorId == SeamlessWalletVendor)
                CheckSeemlessMoney(reply->UserId);
        }
        // The identity is already stored, so CreateUsername can send the UserId; the game
        // selection then loads once a name is accepted.
        if (reply->Username == NoUsername)
            _createUsernameDialog.Show();
        else
            LoadGameSelectionSceneAsync();
    } else if (body == "failed") {
        Log::Line("login failed");
        ShowDialog(visitor == Visitor::Guest ? "用户名或密码错误" : Tr("^incorrect_username_pass"));
    } else if (body == "suspended") {
        Log::Line("login failed");
        ShowDialog(Tr("^account_suspended"));
    } else if (body == "maintenance") {
        ShowDialog(Tr("^undergoing_maintenance"));
    } else {
        Log::Line("Failed !!");
        ShowDialog(Tr("^failed_connect_server"));
    }
}

void LoginModule::ShowDialog(const QString& dialogText) {
    _dialogBox.ShowMessage(dialogText, [this] { CloseDialog(); });
}

// The message box serves several requests and does not know which one failed, so all four buttons
// are enabled.
void LoginModule::CloseDialog() {
    for (const Button* button : {&_loginController.SubmitButton, &_loginController.GuestLoginButton,
                                 &_createUsernameDialog.SubmitButton, &_submitForgotPasswordButton})
        button->SetInteractable(true);
    _dialogBox.Hide();
}

void LoginModule::ShowLoginPage() {
    _loginPage.Show();
    _forgotPasswordPage.Hide();
}

void LoginModule::ShowForgotPasswordPage() {
    _loginPage.Hide();
    _forgotPasswordPage.Show();
}

void LoginModule::LoadGameSelectionSceneAsync() {
    _scenes->LoadInBackground(SceneNames::GameSelection);
}

void LoginModule::Logout() {
    ServerSelection::showServerSelection = true;
    _scenes->Load(_scenes->ActiveSceneName());
}

void LoginModule::TestCensor() {
    QString sentence = "Call 0812345679 or visit WWW.example.com";
    sentence.replace(QRegularExpression("[1-9]"), "*");
    sentence.replace("www", "***", Qt::CaseInsensitive);
    sentence.replace("com", "***", Qt::CaseInsensitive);
    Log::Warning(sentence);
}

void LoginModule::ForgotPassword() {
    const QString email = _emailInputField.Text.Get();
    if (email.isEmpty()) {
        ShowDialog("Please enter your email");
        return;
    }
    // Disabled only after the check for an empty address. Each outcome below opens the message
    // box, whose closing enables the button again.
    _submitForgotPasswordButton.SetInteractable(false);
    Portal::Call(*_http, *this, "ForgetPassword", {{"email", email}}, [this](const std::optional<QString>& body) {
        Log::Line(body.value_or("Failed !!"));
        if (!body)
            ShowDialog("Failed to connect to the server,\nTry again later");
        else if (body == "invalid")
            ShowDialog("Invalid email address");
        else if (body == "success")
            ShowDialog("Request Success! Please check your email");
        else
            ShowDialog(*body);
    });
}

void LoginModule::CreateUsername() {
    using enum CreateUsernameDialog::Outcome;
    _createUsernameDialog.Send(*_http, UserIdentity::UserId, [this](auto outcome, const QString& name) {
        switch (outcome) {
        case WrongFormat: ShowDialog(Tr("^incorrect_format")); break;
        case Taken: ShowDialog(Tr("^username_taken")); break;
        case Failed: ShowDialog(Tr("^failed_connect_server")); break;
        case Accepted:
            // Replaces the placeholder name that the login stored, before the next scene can read
            // it.
            UserIdentity::Username = name;
            LoadGameSelectionSceneAsync();
            break;
        }
    });
}

void LoginModule::CheckSeemlessMoney(std::int32_t userID) {
    Log::Line(QString::number(userID));
    // The second word is the balance: "success 250.75" stores 250. A word that does not parse
    // leaves the money from the login reply in place.
    const auto handleReply = [this, userID](const std::optional<QString>& reply) {
        const QString body = reply.value_or(QString());
        if (body.contains("success")) {
            const QString balanceWord = body.section(' ', 1, 1);
            Log::Line("SUCCESS");
            Log::Line(balanceWord);
            if (const std::optional<Decimal> balance = Decimal::Parse(balanceWord))
                UserIdentity::Money = balance->Truncate();
            return;
        }
        Log::Line(body);
        // Just the exact word "failed" is tried again, one second later. No reply at all becomes
        // an empty body, which is logged and dropped.
        if (body == "failed")
            After(BalanceRetryDelay, [this, userID] { CheckSeemlessMoney(userID); });
    };
    Portal::Call(*_http, *this, "api_getBalance", {{"user_id", QString::number(userID)}}, handleReply);
}

} // namespace Nimbra::MergedClient
