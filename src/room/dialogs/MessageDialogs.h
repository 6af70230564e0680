#pragma once

#include "engine/platform/Platform.h"
#include "framework/ui/MessageDialog.h"
#include "room/client/RoomClient.h"

namespace Nimbra::Room::Client {

/// A table's one message dialog, for the server's refusals and the end of the session. It shows one message at a time
/// and drops any that comes meanwhile, except that the end of the session takes the place of whatever is up.
class GeneralDialogController : public Component {
public:
    using Component::Component;

    void Construct(const RoomClient& client, IScenes& scenes);

    void ShowDialog(const QString& text, std::function<void()> onOkButtonClicks = {});
    /// A message whose OK button leads to the lobby.
    void ShowDialogThenLeave(const QString& key);

    void ShowDialogNotEnoughAccountChips();
    void ShowDialogFailedToRequestQuickSeat(const QString& reason);
    void ShowAfkTimedOut() { ShowDialogThenLeave("^no_action"); }
    void ShowBuyBackTimedOut() { ShowDialogThenLeave("^buyback_timout"); }
    void ShowBuyBackNoMoney() { ShowDialogThenLeave("^not_enough_chips_buyback"); }
    /// The server has put the player in the queue for the banker's seat.
    void ShowAddedToDealerWaitingList() { ShowDialogThenLeave("^added_into_dealer"); }

private:
    void EndSession(const QString& key);

    MessageDialog _dialog{*this, "."};
    IScenes* _scenes = nullptr;
    bool _sessionEnded = false;
};

/// Asks an idle player whether they stay. The server decides the outcome, so "Stay" leaves the dialog open.
class StayDialogController : public Component {
public:
    using Component::Component;

    void Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes);

private:
    Routine Tick();

    Label _text{*this, "stayText"};
    Button _stayButton{*this, "stayButton"};
    Button _toLobbyButton{*this, "toLobbyButton"};
};

} // namespace Nimbra::Room::Client
