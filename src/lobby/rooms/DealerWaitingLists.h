#pragma once

#include "engine/Engine.h"
#include "engine/widgets/RecyclingList.h"
#include "framework/packets/MasterPackets.h"
#include "lobby/Games.h"
#include "lobby/session/UserSession.h"

namespace Nimbra::MainClient {

/// The queues for the dealer's seat of the six banker games, and the master's offers of that seat.
class DealerWaitingLists : public Component {
public:
    using Component::Component;
    void Construct(UserSession& userSession);

    /// Takes a push that concerns a queue or an offer, and ignores any other.
    void HandlePush(const IncommingMessage& message);
    /// Opens that game's queue, or closes it if it is open.
    void TogglePanel(GameType gameType);

    void WaitingListJoin(GameType gameType);
    void WaitingListCancel(GameType gameType);

    /// A queue has opened, or the master has offered the dealer's seat and its pop-up is shown.
    Event<> OnShown;

private:
    struct DealerWaitingListInfo : Component {
        using Component::Component;
        Label PositionText{*this, "positionText"};
        Label NameText{*this, "nameText"};
        Label AmountText{*this, "amountText"};
    };
    struct PopUp : Component {
        using Component::Component;
        Button AcceptButton{*this, "acceptButton"};
        Button DeclineButton{*this, "declineButton"};
    };

    void UpdateQueue(GameType gameType, const IncommingMessage& message);
    void ShowQueue();
    void ShowPopUp(GameType gameType);
    void ClosePopUp(GameType gameType);
    /// The open queue stands aside while an offer of the seat is up, one dialog at a time, and comes back after it.
    void StandPanel();

    Node _panel{*this, "waitingListPanel"};
    RecyclingList<DealerWaitingListInfo> _rows{*this, "waitingListRows"};
    Button _closeButton{_panel, "closeWaitingListButton"};
    Button _leaveButton{_panel, "leaveWaitingListButton"};
    Template<PopUp> _popUpTemplate{*this, "waitingListPopUpTemplate"};

    UserSession* _userSession = nullptr;
    GameType _panelGame{};
    bool _panelOpen = false;
    std::map<GameType, std::vector<DealerWaitingListPacket>> _queues;
    std::map<GameType, Handle<PopUp>> _popUps;
};

} // namespace Nimbra::MainClient
