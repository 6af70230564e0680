#pragma once

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/packets/GameType.h"

namespace Nimbra::MainClient {

/// Leaves the lobby for the carousel of games.
class BackButtonController : public Component {
public:
    using Component::Component;
    void Construct(IScenes& scenes);

private:
    Button _button{*this, "."};
};

/// The lobby's message dialog: MessageDialog.qml.
class GeneralDialogController : public Component {
public:
    using Component::Component;

    /// With an OK button that hides the dialog.
    void Show(const QString& text);
    /// With an OK button that runs the action and nothing else.
    void ShowDialog(const QString& text, std::function<void()> onOkButtonClicks);

private:
    Label _text{*this, "messageText"};
    Button _buttonOk{*this, "okButton"};
    Subscription _okAction;
};

/// The game's title beside the currency server's logo.
class LogoImage : public Component {
public:
    using Component::Component;
    void ShowGame(GameType game);

private:
    void OnStart() override;

    Picture _logo{*this, "logo"};
    Label _gameText{*this, "gameText"};
};

/// A control that acts when the pointer goes down on it, whatever the pointer does next.
class PressHandler : public Button {
public:
    PressHandler(const Node& parent, const QString& path);

    /// One value for each press, after the listeners of `OnPress`.
    Event<> OnPressAsObservable;
    Event<> OnPress;
};

/// A picture that follows the currency server.
class CasualImageChanger : public Component {
public:
    struct Sprites {
        QString normal;
        QString casual;
        QString usd;
    };
    CasualImageChanger(Component& parent, const QString& path, const Sprites& sprites);

private:
    Picture _image{*this, "."};
};

/// Moves its node, once, to one mark on the "casual" server and to another elsewhere.
class CasualPositionChanger : public Component {
public:
    CasualPositionChanger(Component& parent, const QString& path, const Node& positionRealPlay,
                          const Node& positionCasual);
};

/// Shows its node on the "casual" server, and never hides it.
class EnableObjectOnCasual : public Component {
public:
    EnableObjectOnCasual(Component& parent, const QString& path);
};

/// Hides its node on the "casual" server, and never shows it.
class DisableObjectOnCasual : public Component {
public:
    DisableObjectOnCasual(Component& parent, const QString& path);
};

} // namespace Nimbra::MainClient
