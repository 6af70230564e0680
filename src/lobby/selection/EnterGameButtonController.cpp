/*
 * Turns a click on the enter button, or a tap on the middle card, into a change to the lobby
 * scene. The chosen game is first stored in SceneParams, where the lobby finds it; private poker
 * then stops at a password dialog, and only the portal's "success" leads on to GoToLobby.
 */
#include "lobby/selection/EnterGameButtonController.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/portal/Portal.h"

namespace Nimbra::MergedClient {

void EnterGameButtonController::Construct(const GameSelectionViewController& carousel, IHttp& http, IScenes& scenes) {
    _http = &http;
    _scenes = &scenes;
    // The selected game is read at the moment of the click, so the carousel must outlive these
    // subscriptions.
    const auto enter = [this, &carousel] { Enter(carousel.SelectedGameType()); };
    _button.OnClick.Subscribe(*this, enter);
    carousel.OnSelectedCardTapped.Subscribe(*this, enter);
    _buttonCheckPassword.OnClick.Subscribe(*this, &EnterGameButtonController::CheckPassword);
    _passwordInputField.OnSubmit.Subscribe(*this, &EnterGameButtonController::CheckPassword);
    _closePasswordButton.OnClick.Subscribe(*this, [this] {
        // Closing the dialog withdraws the pending check, since a "success" would still take the
        // player to the lobby.
        _passwordCheck.Cancel();
        _passwordDialog.Hide();
    });
}

void EnterGameButtonController::Enter(GameType game) {
    MainClient::SceneParams::GameType = game;
    if (game != GameType::PrivatePoker) {
        GoToLobby();
        return;
    }
    _passwordInputField.Text.Set({});
    _passwordDialog.Show();
}

void EnterGameButtonController::CheckPassword() {
    const QString password = _passwordInputField.Text.Get();
    if (password.isEmpty()) {
        ShowDialog(Tr("^incorrect_pass"));
        return;
    }
    const auto handleReply = [this](const std::optional<QString>& body) {
        if (!body) {
            Log::Line("Failed !!");
            ShowDialog(Tr("^failed_connect_server"));
        } else if (body == "success") {
            GoToLobby();
        } else if (body == "fail") {
            ShowDialog(Tr("^incorrect_pass"));
        }
    };
    // The button and the field's submit both lead here, so a check may still be pending; it is
    // dropped in favour of the newest password.
    _passwordCheck.Cancel();
    _passwordCheck = Portal::Call(*_http, *this, "check_password", {{"password", password}}, handleReply,
                                  Portal::FieldOrder::FunctionFirst);
}

void EnterGameButtonController::GoToLobby() {
    // ServerSelectionController::OnStart reads this flag, so the selection scene next opens on the
    // games instead of the server list.
    ServerSelection::showServerSelection = false;
    _scenes->Load(SceneNames::Lobby);
}

} // namespace Nimbra::MergedClient
