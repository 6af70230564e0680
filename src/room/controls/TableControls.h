#pragma once

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/gameclient/ViewerRequestQuickSeatController.h"
#include "framework/ui/TextColorHighlight.h"
#include "framework/ui/ToggleView.h"
#include "room/table/AnchorTable.h"
#include "room/views/PlayerWidgets.h"

namespace Nimbra::Room::Client {

/// Offers a viewer every free seat, and the play-now list. Its node holds the template "sitButtonTemplate".
class SitDownButtonController : public Component {
public:
    using Component::Component;

    void Construct(const RoomClient& client, const AnchorTable& seats, ViewerRequestQuickSeatController& playNow);

    Event<int> SitDownButtonClicked;

private:
    struct SitButton : Component {
        using Component::Component;
        Button Face{*this, "."};
    };

    void SpawnButtons(const AnchorTable& seats);
    void ShowFreeSeats(const Seating& seating);

    Pool<SitButton> _buttons{*this, "sitButtonTemplate"};
};

/// The chat, which only a seated player has: RoomChat.qml, a button that opens the field. Any end of editing sends it
/// and closes the field.
class MobileChatButtonController : public Component {
public:
    using Component::Component;

    void Construct(RoomClient& client);

private:
    Field _field{*this, "chatField"};
    Toggle _button{*this, "chatButton"};
};

/// The one way out: it stands a seated player up, and takes anyone else to the lobby. It rests while the player holds
/// cards.
class MobileStandUpOrToLobbyButtonController : public Component {
public:
    using Component::Component;

    void Construct(RoomClient& client, IScenes& scenes);

private:
    void SetStandsUp(bool standsUp);
    void SetUsable(bool isUsable);

    Button _button{*this, "."};
    Label _text{*this, "label"};
    MergedClient::TextColorHighlight _textColorHighlight{*this, ".", Qt::white, QColor(0xeb, 0xc4, 0x6c)};
    bool _standsUp = false;
};

/// The player's money in the top bar; a tap opens their picture and name beneath it. AccountBox.qml.
class MobileUserAccountInfoController : public Component {
public:
    using Component::Component;

    void Construct(const RoomClient& client, IHttp& http);

private:
    ToggleView _toggle{*this, ".", "accountButton"};
    Node _details{*this, "accountDetails"};
    UserAccountInfoView _view{*this, "."};
};

/// Opens the rules of the game on the portal.
class TutorialButtonController : public Component {
public:
    using Component::Component;

    void Construct(IWebView& webView);

    /// The game's anchor on the tutorial page, such as "#texas-content".
    QString content;

    /// Its button, for a menu that puts itself away when the button is tapped.
    [[nodiscard]] const Button& Line() const { return _button; }

private:
    Button _button{*this, "."};
};

/// Makes its node cut off whatever reaches beyond it.
class SetMaskActiveOnCreate : public Component {
public:
    using Component::Component;

private:
    void OnWake() override { Set("clip", true); }
};

} // namespace Nimbra::Room::Client
