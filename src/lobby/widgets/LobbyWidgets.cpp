/*
 * Small lobby controls, most of which depend on the chosen currency server. Some subscribe to its
 * name and follow later changes, while the logo and the position changer read it once. The dialog
 * and the back button instead run actions on a click, and the back button ends the session before
 * it changes scene.
 */
#include "lobby/widgets/LobbyWidgets.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/ui/Art.h"
#include "lobby/Games.h"
#include "lobby/session/SessionEndChecker.h"

namespace Nimbra::MainClient {

using MergedClient::ServerSelection;

namespace {

// Acts on the casual server alone. Any other name leaves the node as it is, so going from casual
// to another server does not undo the change.
void SetShownOnCasual(Component& component, bool isShown) {
    ServerSelection::agentName.Subscribe(component, [&component, isShown](const QString& agent) {
        if (agent == CurrencyServer::Casual)
            component.SetShown(isShown);
    });
}

} // namespace

void BackButtonController::Construct(IScenes& scenes) {
    _button.OnClick.Subscribe(*this, [&scenes] {
        ServerSelection::showServerSelection = false;
        // There is no checker until CreateOnce has run; the scene change must work without one.
        if (SessionEndChecker* checker = SessionEndChecker::Instance())
            checker->DisconnectFromLobby();
        scenes.Load(SceneNames::GameSelection);
    });
}

void GeneralDialogController::Show(const QString& text) {
    ShowDialog(text, [this] { Hide(); });
}

void GeneralDialogController::ShowDialog(const QString& text, std::function<void()> onOkButtonClicks) {
    // Drops the previous caller's action first, so OK runs only the latest one. The action
    // replaces the default hiding, so it must hide the dialog itself if it should close.
    _okAction.Dispose();
    _okAction = _buttonOk.OnClick.Subscribe(*this, std::move(onOkButtonClicks));
    _text.SetText(text);
    SetShown(true);
}

void LogoImage::OnStart() {
    ShowGame(SceneParams::GameType);
    _logo.SetSprite(Art::Logo(ServerSelection::agentName.Get()));
}

void LogoImage::ShowGame(GameType game) {
    // A game that is not found leaves the title unchanged.
    if (const GameInfo* info = FindGame(game))
        _gameText.SetText(Tr(info->TitleKey));
}

PressHandler::PressHandler(const Node& parent, const QString& path) : Button(parent, path) {
    // The qualified name is needed because this class declares its own OnPress, which hides the
    // button's event.
    Button::OnPress.Subscribe(_scope, [this] {
        OnPress.Raise();
        OnPressAsObservable.Raise();
    });
}

CasualImageChanger::CasualImageChanger(Component& parent, const QString& path, const Sprites& sprites)
    : Component(parent, path) {
    // The sprite names are copied, because the handler runs after the constructor's argument may
    // be gone.
    ServerSelection::agentName.Subscribe(*this, [this, sprites](const QString& agent) {
        if (agent == CurrencyServer::Casual)
            _image.SetSprite(sprites.casual);
        else
            _image.SetSprite(agent == CurrencyServer::Usd ? sprites.usd : sprites.normal);
    });
}

CasualPositionChanger::CasualPositionChanger(Component& parent, const QString& path, const Node& positionRealPlay,
                                             const Node& positionCasual)
    : Component(parent, path) {
    const bool isCasual = ServerSelection::agentName.Get() == CurrencyServer::Casual;
    SetWorldPosition((isCasual ? positionCasual : positionRealPlay).WorldPosition());
}

EnableObjectOnCasual::EnableObjectOnCasual(Component& parent, const QString& path) : Component(parent, path) {
    SetShownOnCasual(*this, true);
}

DisableObjectOnCasual::DisableObjectOnCasual(Component& parent, const QString& path) : Component(parent, path) {
    SetShownOnCasual(*this, false);
}

} // namespace Nimbra::MainClient
