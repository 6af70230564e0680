#pragma once

#include "engine/platform/Platform.h"
#include "framework/ui/MessageDialog.h"
#include "lobby/selection/Carousel.h"

namespace Nimbra::MergedClient {

/// Takes the player to the lobby of the chosen game; for private poker, once the portal has accepted the password.
class EnterGameButtonController : public Component {
public:
    using Component::Component;
    void Construct(const GameSelectionViewController& carousel, IHttp& http, IScenes& scenes);

    void GoToLobby();
    void CheckPassword();
    void ShowDialog(const QString& text) { _dialogBox.ShowMessage(text); }

private:
    void Enter(GameType game);

    Button _button{*this, "enterButton"};
    Node _passwordDialog{*this, "passwordDialog"};
    Field _passwordInputField{_passwordDialog, "passwordInputField"};
    Button _buttonCheckPassword{_passwordDialog, "ButtonCheckPassword"};
    Button _closePasswordButton{_passwordDialog, "closePasswordButton"};
    MessageDialog _dialogBox{*this, "dialogBox"};
    IHttp* _http = nullptr;
    IScenes* _scenes = nullptr;
    HttpRequest _passwordCheck;
};

} // namespace Nimbra::MergedClient
