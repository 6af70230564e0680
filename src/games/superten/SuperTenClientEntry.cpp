/*
 * Connects the scene's parts to one client when the scene is bound. The anchors are constructed
 * before the controllers that place their views at them.
 */
#include "games/superten/SuperTenClientEntry.h"

namespace Nimbra::SuperTen::Client {

void SuperTenClientEntry::OnBind() {
    BindRoom(_client, _seatAnchors);
    for (AnchorTable* anchors : {&_betAnchors, &_potAnchors, &_dealerIconAnchors, &_yourCardAnchors})
        anchors->Construct(_client);
    // The bets come before the seats, pots and own cards, which take this controller and wait for
    // its flights to the pots.
    _bets.Construct(_client, _seatAnchors, _betAnchors, _potAnchors);
    _players.Construct(_client, _seatAnchors, _bets, GetPlatform().Http);
    _pots.Construct(_client, _potAnchors, _seatAnchors, _bets, _players, _soundPlayer);
    _yourCards.Construct(_client, _yourCardAnchors, _bets);
    _dealerIcon.Construct(_client, _dealerIconAnchors);
    _startTimer.Construct(_client);
    _tooFewPlayers.Construct(_client, true);
    _actionBar.Construct(_client);
    _chat.Construct(_client);
    _account.Construct(_client, GetPlatform().Http);
    BindDialogs(_client, _dialogs);
    _tutorialButton.content = "#superten-content";
}

} // namespace Nimbra::SuperTen::Client
