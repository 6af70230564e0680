/*
 * Drives two separate displays: a ticker for jackpot wins and a board that alternates between two
 * pictures. Wins go into a queue, and a single routine shows them one after another until it is
 * empty. The board runs an endless fade cycle, and its pointer events swap it with an enlarged
 * pop-up.
 */
#include "games/poker/sidebets/JackpotDisplays.h"

#include "framework/ui/Extensions.h"

#include <QRegularExpression>

namespace Nimbra::Poker::Client {
namespace {

using Nimbra::Extensions::ToStringWithCommas;

constexpr Seconds LineFade = 0.5s;
constexpr Seconds LineHold = 5s; ///< From the moment it is put up, so the fade-in counts.

} // namespace

void AllJackpotWinEventController::Construct(const PokerClient& client) {
    _text.SetText({});
    SetAlpha(0);
    client.NotifyAllJackpotWinEvent.Subscribe(*this, &AllJackpotWinEventController::Announce);
}

QString AllJackpotWinEventController::GetFormatedMessage(const QString& userName, int amount,
                                                         const QString& jackpotHand, const QString& roomName) {
    // Turns {0} into %0 and so on, since arg fills numbered markers, lowest first. Passing all
    // texts in one call keeps a "%1" inside a user name from being filled in. The names are
    // escaped because the result is markup.
    const QString pattern = QString(Format).replace(QRegularExpression(R"(\{(\d)\})"), R"(%\1)");
    return pattern.arg(userName.toHtmlEscaped(), ToStringWithCommas(amount), jackpotHand.toHtmlEscaped(),
                       roomName.toHtmlEscaped());
}

void AllJackpotWinEventController::Announce(const PokerAllJackpotWinEventPacket& win) {
    _queuedMsg.push_back(
        Tr("^won_jackpot", {win.UserName, ToStringWithCommas(win.Amount), TrIfKey(win.JackpotHand), win.RoomName}));
    // A routine that is still running finds the new line itself, as it looks at the queue again
    // after each fade-out.
    if (!_showing.IsRunning())
        _showing = ShowQueuedLines();
}

Routine AllJackpotWinEventController::ShowQueuedLines() {
    while (!_queuedMsg.empty()) {
        _text.SetText(_queuedMsg.front());
        _queuedMsg.pop_front();
        // Not awaited, so it runs within the hold: a line takes 5 s plus the 0.5 s fade-out.
        Fade(*this, 1, LineFade, Ease::OutQuad);
        co_await Wait(LineHold);
        co_await Fade(*this, 0, LineFade, Ease::OutQuad);
    }
}

void TelevisionController::Construct() {
    _television.OnEnter.Subscribe(*this, [this] {
        // Set only on entry, so the enlarged picture does not change under the pointer.
        _popUpContent.Set("showsBonus", _showsBonus);
        _popUp.Show();
        _television.Hide();
    });
    _popUp.OnExit.Subscribe(*this, [this] {
        _television.Show();
        _popUp.Hide();
    });
}

Routine TelevisionController::Cycle() {
    // Begins with the bonus each time. The picture changes only while it is transparent, and one
    // side takes 0.25 + 4 + 0.25 = 4.5 s.
    for (_showsBonus = true;; _showsBonus = !_showsBonus) {
        _content.Set("showsBonus", _showsBonus);
        _content.SetAlpha(0);
        co_await Fade(_content, 1, FadeDuration, Ease::InQuad);
        co_await Wait(SwapInterval);
        co_await Fade(_content, 0, FadeDuration, Ease::InQuad);
    }
}

} // namespace Nimbra::Poker::Client
