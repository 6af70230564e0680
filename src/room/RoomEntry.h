#pragma once

#include "framework/gameclient/GameClientEntry.h"
#include "framework/ui/SlidingMenu.h"
#include "room/animation/SceneStatic.h"
#include "room/controls/Sounds.h"
#include "room/controls/TableControls.h"
#include "room/dialogs/BuyInDialogs.h"
#include "room/dialogs/RefillDialogs.h"
#include "room/table/StatusLabels.h"

namespace Nimbra::Room::Client {

/// The four dialogs that bring money to the table. A game with other limits puts in subclasses of its own.
template <class SitDown = SitDownDialogController, class QuickSeat = QuickSeatDialogController,
          class TopUp = TopUpDialogController, class BuyBack = BuyBackDialogController>
struct MoneyDialogs {
    Component& Scene;
    SitDown SitDownDialog{Scene, "sitDownDialog"};
    QuickSeat QuickSeatDialog{Scene, "quickSeatDialog"};
    TopUp TopUpDialog{Scene, "topUpDialog"};
    BuyBack BuyBackDialog{Scene, "buyBackDialog"};
};

/// The base of a card room's installer. It holds what RoomScene.qml shows in every game; the game adds its client, its
/// table and its dialogs, and calls `BindRoom` and `BindDialogs` from `OnBind`.
class RoomEntry : public Tarn::GameClient::GameClientEntry {
public:
    using GameClientEntry::GameClientEntry;

protected:
    /// Call it first, so that a round's animations have stopped before the views clear the round away.
    void BindRoom(RoomClient& client, AnchorTable& seats);

    template <class... Dialogs>
    void BindDialogs(RoomClient& client, MoneyDialogs<Dialogs...>& dialogs) {
        dialogs.SitDownDialog.Construct(client, _generalDialog, _sitDownButtons.SitDownButtonClicked);
        dialogs.QuickSeatDialog.Construct(client, _generalDialog, GetPlatform().Scenes);
        dialogs.TopUpDialog.Construct(client);
        dialogs.BuyBackDialog.Construct(client, _generalDialog);
        _playNow.Construct(GameServer(), dialogs.QuickSeatDialog);
    }

    SoundPlayer _soundPlayer{GetPlatform().Audio};
    /// The tutorial opens from a line of the table's menu, which the line puts away.
    TutorialButtonController _tutorialButton{*this, "menu/tutorialButton"};

private:
    SlidingMenu _menu{*this};
    ResetModule _resetModule;
    SceneStatic _sceneStatic{_resetModule, Node(*this, "dealerAnchor")};
    LoadingController _loading{*this, "loadingCover"};
    BackgroundImageController _background{*this, "."};
    RoomInformationController _roomInformation{*this, "."};
    GameIdViewController _gameId{*this, "gameId"};
    WaitingForNextRoundController _waitingForNextRound{*this, "waitingForNextRound"};
    SoundToggleButtonController _muteButton{*this, "muteButton"};
    MobileStandUpOrToLobbyButtonController _standUpButton{*this, "standUpButton"};
    SitDownButtonController _sitDownButtons{*this, "sitButtons"};
    ViewerRequestQuickSeatController _playNow{*this, "playNow"};
    GeneralDialogController _generalDialog{*this, "generalDialog"};
    StayDialogController _stayDialog{*this, "stayDialog"};
};

} // namespace Nimbra::Room::Client
