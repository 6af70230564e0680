/*
 * Holds the SuperTen table's client, anchors, controllers and dialogs as members, so all of them
 * live as long as the scene's entry; OnBind connects them.
 */
#pragma once

#include "games/superten/dialogs/TopUpDialog.h"
#include "games/superten/table/Pots.h"
#include "room/RoomEntry.h"
#include "room/controls/MobileActionBarController.h"

namespace Nimbra::SuperTen::Client {

/// The installer of the SuperTen table.
class SuperTenClientEntry final : public RoomEntry {
public:
    using RoomEntry::RoomEntry;

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() override { return _client; }
    void OnBind() override;

    // Declared ahead of the controllers so that it outlives them: members are destroyed in reverse
    // order, and the controllers subscribe to its events.
    SuperTenClient _client;

    SeatsPositionInitializer _seatAnchors{*this, "seatAnchors"};
    BetsPositionInitializer _betAnchors{*this, "betAnchors"};
    PotsPositionInitializer _potAnchors{*this, "potAnchors"};
    DealerIconPositionInitializer _dealerIconAnchors{*this, "dealerIconAnchors"};
    YourHoldingCardPositionInitializer _yourCardAnchors{*this, "yourCardAnchors"};

    BetViewController _bets{*this, "bets"};
    PlayerViewController _players{*this, "seats"};
    // Keeps plain pointers to the bets and seats, so it has to stay below both.
    PotViewController _pots{*this, "pots"};
    YourHoldingCardController _yourCards{*this, "yourCards"};
    DealerIconController _dealerIcon{*this, "dealerIcon"};
    GameStartTimerController _startTimer{*this, "startTimer"};
    MinimumPlayerController _tooFewPlayers{*this, "tooFewPlayers"};
    MobileActionBarController _actionBar{*this, "actionBar"};
    MobileChatButtonController _chat{*this, "chat"};
    MobileUserAccountInfoController _account{*this, "accountBox"};

    // The top-up dialog named here is this game's own subclass, which hides the card room's class
    // of the same name.
    MoneyDialogs<SitDownDialogController, QuickSeatDialogController, TopUpDialogController> _dialogs{*this};
};

} // namespace Nimbra::SuperTen::Client
