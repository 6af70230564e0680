#pragma once

#include "engine/platform/Platform.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/PictureLoader.h"
#include "lobby/session/UserSession.h"
#include "lobby/widgets/CreateUsernameDialog.h"

namespace Nimbra::MainClient {

class BrowserCall;

/// The player's name, money and picture in the lobby, the daily bonus, and the form for a new user name.
class UserAccountView : public Component {
public:
    using Component::Component;
    void Construct(UserSession& userSession, IHttp& http);

    void ShowDialog(const QString& dialogText);
    void CloseDialog();
    void ShowCreateUsernameDialog() { _createUsernameDialog.Show(); }
    void CreateUsername();

private:
    void HandleSessionInitialized();
    void ShowMoney(const Decimal& amount, bool isDecimal);

    PictureLoader _profilePicture{*this, "account/profilePicture"};
    Label _username{*this, "account/username"};
    Label _money{*this, "account/money"};
    Picture _moneyIcon{*this, "account/moneyIcon"};
    CreateUsernameDialog _createUsernameDialog{*this, "createUsernameDialog"};
    Button _closeCreateUsername{_createUsernameDialog, "closeCreateUsername"};
    MessageDialog _dialogBox{*this, "dialogBox"};
    UserSession* _userSession = nullptr;
    IHttp* _http = nullptr;
    bool _connected = false;
};

/// The chosen currency server's jackpot. Its last two digits are decoration.
class ProgressiveJackpotController : public Component {
public:
    using Component::Component;
    void Construct(const IMessageHandler& messageHandler, IRandom& random);

private:
    void OnStart() override { Tick(); }
    Routine Tick();
    void ShowAmountOn(const char* agentName, const LongPacket& amount);

    Label _text{*this, "jackpotText"};
    Label _fakeAmount1{*this, "fakeAmount1"};
    Label _fakeAmount2{*this, "fakeAmount2"};
    IRandom* _random = nullptr;
};

/// Tells the player that the master connection has ended, and leads to the login scene.
class DisconnectedDialogController : public Component {
public:
    using Component::Component;
    void Construct(const UserSession& userSession, IScenes& scenes, BrowserCall* browserCall = nullptr);

private:
    Button _buttonOk{*this, "okButton"};
};

} // namespace Nimbra::MainClient
