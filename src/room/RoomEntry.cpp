/*
 * Connects the views common to every card room to the room's client and to each other, in one
 * fixed sequence.
 */
#include "room/RoomEntry.h"

namespace Nimbra::Room::Client {

void RoomEntry::BindRoom(RoomClient& client, AnchorTable& seats) {
    Platform& platform = GetPlatform();
    _resetModule.Construct(client);
    _soundPlayer.Construct(client);
    seats.Construct(client);

    _loading.Construct(client);
    _background.Construct();
    _roomInformation.Construct(client);
    _gameId.Construct(client);
    _waitingForNextRound.Construct(client);

    _muteButton.Construct(_soundPlayer);
    _tutorialButton.Construct(platform.WebView);
    _menu.PutAwayBy(_tutorialButton.Line());
    _standUpButton.Construct(client, platform.Scenes);
    // Takes the quick-seat view by reference; that view gets its own dialog only in BindDialogs,
    // which the game also has to call.
    _sitDownButtons.Construct(client, seats, _playNow);
    _generalDialog.Construct(client, platform.Scenes);
    _stayDialog.Construct(client, _generalDialog, platform.Scenes);
}

} // namespace Nimbra::Room::Client
