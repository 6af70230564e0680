/*
 * Connects the poker client to the widgets of the scene when the entry is bound. Anchors come
 * first, then the views that stand on them, then side bets, dialogs and the controls of the
 * derived entry. Once the server has validated the player, DressTable writes the room's kind and
 * size to the table node.
 */
#include "games/poker/PokerClientEntry.h"

namespace Nimbra::Poker::Client {

void PokerClientEntry::OnBind() {
    // Before the anchors are read, since the table's size moves them.
    _client.OnValidatedByServer.Subscribe(*this, &PokerClientEntry::DressTable);
    BindRoom(_client, _seatAnchors);
    BindTable();
    BindSideBets();
    BindDialogs(_client, _dialogs);
    BindControls(_client);
}

void PokerClientEntry::BindTable() {
    // The anchor tables are constructed ahead of the views below, which take them as arguments.
    for (AnchorTable* anchors : {&_betAnchors, &_potAnchors, &_dealerIconAnchors, &_yourCardAnchors})
        anchors->Construct(_client);
    // The bets come before the players, the board, the own cards and the pots, which are all
    // handed this controller; the pots come after the players and the board for the same reason.
    _bets.Construct(_client, _seatAnchors, _betAnchors, _potAnchors);
    _players.Construct(_client, _seatAnchors, _bets, GetPlatform().Http);
    _board.Construct(_client, _soundPlayer, _bets);
    _yourCards.Construct(_client, _yourCardAnchors, _bets);
    _pots.Construct(_client, _potAnchors, _seatAnchors, _bets, _players, _board, _soundPlayer);
    _dealerIcon.Construct(_client, _dealerIconAnchors);
    _startTimer.Construct(_client, Picture(*this, "dealerPicture"));
    _tooFewPlayers.Construct(_client);
    _privateMark.Construct(_client);
}

void PokerClientEntry::BindSideBets() {
    _sideBets.Construct(_client);
    _jackpotMeter.Construct(_client);
    _jackpotAmount.Construct(_client);
    _boughtSideBets.Construct(_client);
    _winEffect.Construct(_client);
    _ticker.Construct(_client);
}

void PokerClientEntry::DressTable() {
    const RoomAndUserInfo& room = _client.Info();
    _table.Set("isOmaha", room.Omaha);
    _table.Set("isPrivate", room.PrivatePoker);
    _table.Set("isSmall", _client.SeatLimit() == PokerClient::SmallTable);
    _tutorialButton.content = room.Omaha ? "#omaha-content" : "#texas-content";
}

} // namespace Nimbra::Poker::Client
