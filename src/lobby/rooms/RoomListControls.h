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

/// The tabs that switch the room list to one of the eight most played games.
class TopBarGamesViewController : public Component {
public:
    using Component::Component;
    void Construct(MainClient::RoomScrollerController2& rooms);

private:
    std::deque<Button> _tabs;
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
