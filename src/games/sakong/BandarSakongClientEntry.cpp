/*
 * Joins the table's views to its one client. The order follows what each Construct is handed: the
 * room and seat anchors are bound first, then the bet anchors, seats and chip stacks, and after
 * them the views that take those as arguments. The bet bar also precedes the own-bet view, which
 * listens to its two events.
 */
#include "games/sakong/BandarSakongClientEntry.h"

namespace Nimbra::BandarSakong::Client {

void BandarSakongClientEntry::OnBind() {
    BindRoom(_client, _seatAnchors);
    _betAnchors.Construct(_client);
    _players.Construct(_client, _seatAnchors, GetPlatform().Http);
    _stacks.Construct(_client);
    _bets.Construct(_client, _seatAnchors, _betAnchors, _stacks);
    _betBar.Construct(_client, _players);
    _ownBet.Construct(_client, _seatAnchors, _betAnchors, _betBar.AddBet, _betBar.ClearBet, _stacks);
    _ownCards.Construct(_client, _soundPlayer);
    _timer.Construct(_client);
    _winAmounts.Construct(_client, _seatAnchors, _soundPlayer, _players);
    _jackpot.Construct(_client);
    _noBanker.Construct(_client);
    _chat.Construct(_client);
    _account.Construct(_client, GetPlatform().Http);
    BindDialogs(_client, _dialogs);
    _tutorialButton.content = "#sakong-content";
}

} // namespace Nimbra::BandarSakong::Client
