/*
 * Connects the lobby's account display, jackpot and disconnect dialog to the events of the session
 * and the message handler. After Construct the views are driven by those events and by the
 * player's clicks, apart from the jackpot's last digits, which run on a timer. _connected follows
 * the session and blocks picture updates and new user names while it is down.
 */
#include "lobby/session/AccountViews.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "lobby/pages/BrowserCall.h"

namespace Nimbra::MainClient {

using Extensions::ToStringWithCommas;
using MergedClient::ServerSelection;

void UserAccountView::Construct(UserSession& userSession, IHttp& http) {
    _userSession = &userSession;
    _http = &http;
    _moneyIcon.SetSprite(Art::Coin(ServerSelection::agentName.Get()));

    userSession.OnSessionInitialized.Subscribe(*this, &UserAccountView::HandleSessionInitialized);
    userSession.OnDisconnected.Subscribe(*this, [this] { _connected = false; });
    userSession.OnUpdateMoney.Subscribe(*this, [this](const Decimal& amount) { ShowMoney(amount, false); });
    userSession.OnUpdateCasualMoney.Subscribe(*this, [this](const Decimal& amount) { ShowMoney(amount, false); });
    // Only the Usd balance is formatted as a decimal amount; the other two pass false.
    userSession.OnUpdateUsdMoney.Subscribe(*this, [this](const Decimal& amount) { ShowMoney(amount, true); });
    userSession.OnGetDailyBonus.Subscribe(*this, [this](std::int32_t amount) {
        Log::Line("Received Daily Bonus " + QString::number(amount));
        ShowDialog(Tr("^daily_bonus", {ToStringWithCommas(amount)}));
    });
    _createUsernameDialog.SubmitButton.OnClick.Subscribe(*this, &UserAccountView::CreateUsername);
    _closeCreateUsername.OnClick.Subscribe(*this, [this] { _createUsernameDialog.Hide(); });
}

void UserAccountView::HandleSessionInitialized() {
    _connected = true;
    _username.SetText(_userSession->UserName);
    _userSession->ProfilePictureUrl().Subscribe(*this, [this](const QString& url) {
        // The URL can still change after a disconnect; such a change is ignored until the session
        // is initialized again.
        if (!_connected)
            return;
        Log::Line(url);
        _profilePicture.Replace(*_http, url);
    });
}

void UserAccountView::ShowMoney(const Decimal& amount, bool isDecimal) {
    _money.SetText(ToStringWithCommas(amount, isDecimal));
    // Stored as well as shown, because the selection scene's account view reads its balance from
    // here.
    MergedClient::UserIdentity::Money = amount;
}

void UserAccountView::ShowDialog(const QString& dialogText) {
    _dialogBox.ShowMessage(dialogText, [this] { CloseDialog(); });
}

void UserAccountView::CloseDialog() {
    // Closing a message makes the form usable again, so the player can correct a rejected name and
    // send it once more.
    _createUsernameDialog.SubmitButton.SetInteractable(true);
    _dialogBox.Hide();
}

void UserAccountView::CreateUsername() {
    if (!_connected)
        return;
    using enum CreateUsernameDialog::Outcome;
    _createUsernameDialog.Send(*_http, _userSession->UserId, [this](auto outcome, const QString& name) {
        switch (outcome) {
        case WrongFormat: ShowDialog("The Text_UserName is not in the correct format"); break;
        case Taken: ShowDialog("Username has already been taken"); break;
        case Failed: ShowDialog(Tr("^failed_connect_server")); break;
        case Accepted:
            _username.SetText(name);
            _createUsernameDialog.Hide();
            _createUsernameDialog.SubmitButton.SetInteractable(true); // The menu can open the form again.
            break;
        }
    });
}

void ProgressiveJackpotController::Construct(const IMessageHandler& messageHandler, IRandom& random) {
    _random = &random;
    // Only the Global and Usd servers have a jackpot message here, so the display is hidden for
    // Casual.
    SetShown(ServerSelection::agentName.Get() != CurrencyServer::Casual);
    messageHandler.UpdateProgressiveJackpotAmount.Subscribe(
        *this, [this](const LongPacket& amount) { ShowAmountOn(CurrencyServer::Global, amount); });
    messageHandler.UpdateProgressiveJackpotAmountUsd.Subscribe(
        *this, [this](const LongPacket& amount) { ShowAmountOn(CurrencyServer::Usd, amount); });
}

void ProgressiveJackpotController::ShowAmountOn(const char* agentName, const LongPacket& amount) {
    // Amounts for both servers may arrive; the one that does not belong to the chosen server is
    // dropped.
    if (ServerSelection::agentName.Get() == agentName)
        _text.SetText(ToStringWithCommas(amount.value));
}

Routine ProgressiveJackpotController::Tick() {
    for (int fakeAmount = 0;;) {
        co_await Wait(0.15s);
        // The remainder keeps the value between 0 and 99: 95 plus a step of 8 is 103, which wraps
        // to 3 and shows as the digits 0 and 3.
        fakeAmount = (fakeAmount + _random->Int(1, 19)) % 100;
        _fakeAmount1.SetText(QString::number(fakeAmount / 10));
        _fakeAmount2.SetText(QString::number(fakeAmount % 10));
    }
}

void DisconnectedDialogController::Construct(const UserSession& userSession, IScenes& scenes,
                                             BrowserCall* browserCall) {
    userSession.OnDisconnected.Subscribe(*this, [this](const QString& reason) {
        // Leaving by the back button is the player's own choice, so it brings up no dialog.
        if (reason != DisconnectReason::BackButton)
            Show();
    });
    // The scenes object is captured by reference and browserCall as a pointer, so both must
    // outlive this subscription. Without a browserCall, OK leads to the login scene.
    _buttonOk.OnClick.Subscribe(*this, [&scenes, browserCall] {
        if (browserCall)
            browserCall->RefreshBrowserWindow();
        else
            scenes.Load(SceneNames::Login);
    });
}

} // namespace Nimbra::MainClient
