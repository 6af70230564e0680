#pragma once

#include "framework/ui/PlayNowDropdown.h"
#include "lobby/rooms/RoomScrollerController2.h"

namespace Nimbra {

/// Asks for the current game's rooms again. It does nothing until there is a session.
class RefreshButtonController : public Component {
public:
    using Component::Component;
    void Construct(const MainClient::UserSession& userSession, MainClient::RoomScrollerController2& rooms);

private:
    Button _buttonRefresh{*this, "."};
};

namespace Admin {

/// The tabs that switch the room list to one of the eight most played games. A game chosen from the others has a
/// tab of its own at the top, so that the game the player came for is always in sight.
class TopBarGamesViewController : public Component {
public:
    using Component::Component;
    void Construct(MainClient::RoomScrollerController2& rooms, GameType chosen);

private:
    void AddTab(Button& tab, GameType game, MainClient::RoomScrollerController2& rooms);

    std::deque<Button> _tabs;
    Button _chosenGameTab{*this, "chosenGameTab"};
};

} // namespace Admin

namespace MainClient {

class SitInDialogController;

/// Offers the stake levels of the rank that is shown. The button is there only while a list is.
class PlayNowButtonController : public PlayNowDropdown {
public:
    using PlayNowDropdown::PlayNowDropdown;
    void Construct(SitInDialogController& sitInDialogController, const RoomScrollerController2& rooms);
};

/// The names of those who sit at a table, from the master's reply to `GetRoomSittingPlayerList`.
class TableDetailsController : public Component {
public:
    using Component::Component;
    void HandleGetRoomSittingPlayerList(ResponseStatus status, const IncommingMessage& res);

private:
    Node _playerListParent{*this, "playerListParent"};
    Template<> _rows{*this, "playerTemplate"};
};

} // namespace MainClient
} // namespace Nimbra
