/*
 * Connects the top bar's buttons to the table and shows the table's state on it. `ShowRoom` writes
 * what depends on the room's rules, so it has to follow any change to them, while `Redraw` copies
 * the timer, money and user from the table at each call.
 */
#include "games/tablecontroller/views/TableBar.h"

#include "framework/portal/Portal.h"
#include "framework/ui/Art.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

TableBar::TableBar(TableManager& table) : Component(table, "."), _table(table) {
    toLobbyButton.OnClick.Subscribe(*this, [this] { _table.ToLobby(); });
    standUpButton.OnClick.Subscribe(*this, [this] { _table.StandUp(false); });
    topUpButton.OnClick.Subscribe(*this, [this] { _table.ShowTopUp(); });
    _menu.PutAwayBy(_tutorialButton);
    _tutorialButton.OnClick.Subscribe(*this, &TableBar::OpenTutorial);
    _menu.PutAwayBy(_designButton);
    // The unmute button is the one on show while sound is on, so tapping it mutes, and the other
    // way round.
    _unmuteButton.OnClick.Subscribe(*this, [this] { MuteSFX(true); });
    _muteButton.OnClick.Subscribe(*this, [this] { MuteSFX(false); });
    _profileButton.OnClick.Subscribe(*this, &TableBar::DisplayUserProfile);
}

void TableBar::ShowRoom() {
    _roomDetailText.SetText(_table.Room.Label);
    _tableCommission.SetShown(_table.Room.ShowsCommission);
    _tutorialButton.SetShown(!_table.Room.TutorialAnchor.isEmpty());
    _wallet.Set("picture", Art::Coin(_table.agentName));
}

void TableBar::Redraw() {
    // Only the last two digits are shown: 125 gives 5 and 2, and 7 gives 7 and 0, which the text
    // below joins as "07".
    const int ones = _table.timer % 10;
    const int tens = _table.timer / 10 % 10;
    _onesDigit.SetSprite(Art::Digit(ones));
    _tensDigit.SetSprite(Art::Digit(tens));
    _timerText.SetText(QString::number(tens) + QString::number(ones));
    _moneyText.SetText(_table.MoneyText(_table.money));
    _userIdText.SetText("UserId : " + QString::number(_table.userId));
    _usernameText.SetText(_table.username);
}

void TableBar::MuteSFX(bool isMuted) {
    _muteButton.SetShown(isMuted);
    _unmuteButton.SetShown(!isMuted);
    _table.audioSource.SetMuted(isMuted);
}

void TableBar::OpenTutorial() {
    Portal::OpenTutorial(_table.Services.WebView, _table.Room.TutorialAnchor);
}

} // namespace Nimbra::TableController
