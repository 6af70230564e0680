/*
 * Fills a seat's view when a player sits down, shows status badges over it and resets it for the
 * next player. Chips and the decimal setting are reactive values, so setting either rewrites the
 * text. Resetting goes through virtual calls: OnDespawn calls OnGameCleanUp, which calls
 * ClearStatus, and a betting seat adds its ring and badges at the last two steps.
 */
#include "room/table/SeatView.h"

#include "framework/ui/Countdown.h"

namespace Nimbra::Room::Client {

SeatView::SeatView(Component& parent, const Node& node, IHttp& http)
    : Component(parent, node), _profilePicture(*this, "avatar", http) {
    // The chip text depends on both values, so a change to either has to redraw it.
    DisplayDecimal.Subscribe(*this, &SeatView::RefreshSittingChipText);
    SittingChips.Subscribe(*this, &SeatView::RefreshSittingChipText);
}

void SeatView::Occupy(const SittingPlayerInfoPacket& player, const RoomInfo& room) {
    Seat = player.Seat;
    Set("objectName", "seat" + QString::number(Seat));
    DisplayDecimal.Set(room.DisplayDecimal);
    _playerName.SetText(player.UserName);
    _profilePicture.Url.Set(player.ProfilePictureUrl);
    SittingChips.Set(player.Chips);
}

void SeatView::SetStatusReserved(int timeRemaining) {
    _statusUnderlay.Show();
    _statusReserved.Show();
    // Kept in a slot so that ClearStatus can stop the count.
    _reservedCountdown = CountDown(*this, timeRemaining, [this](int left) {
        _statusReserved.SetText(Tr("^reserved") + '\n' + QString::number(left));
    });
}

void SeatView::ClearStatus() {
    _statusUnderlay.Hide();
    _statusReserved.Hide();
    _reservedCountdown.Stop();
}

void SeatView::OnGameCleanUp() {
    IsParticipant = false;
    winnerSign.Hide();
    ClearStatus();
}

void SeatView::OnDespawn() {
    // The view goes back to a pool, so the picture, chat and emoji of this player must not show up
    // with the next one.
    _profilePicture.Url.Set({});
    ChatView.Hide();
    EmojiView.ResetEmoji();
    OnGameCleanUp();
}

void SeatView::RefreshSittingChipText() {
    _sittingChipsText.SetText(Extensions::ToStringWithCommas(SittingChips.Get(), DisplayDecimal.Get()));
}

void BettingSeatView::StartOrUpdateActionTimer(Seconds duration, Seconds maxTimer) {
    if (IsParticipant)
        _actionTurnTimerView.StartTimer(duration, maxTimer);
}

void BettingSeatView::ClearActionTurnTimer() {
    // The flag has to be still set for the ring to be cleared, so this must run before
    // SeatView::OnGameCleanUp resets it.
    if (!IsParticipant)
        return;
    _actionTurnTimerView.ClearTimer();
    _actionTurnTimerView.StopCountdown();
}

void BettingSeatView::SetStatusFolded() {
    _statusUnderlay.Show();
    ShowOnly(_statusFolded);
}

void BettingSeatView::SetStatusAllIn() {
    _statusUnderlay.Show();
    ShowOnly(_statusAllIn);
}

void BettingSeatView::ShowLoggedAction(const QString& gameLog) {
    // Only the text before the first semicolon counts: "GLRaise;200" gives "GLRaise". A bet shares
    // the raise badge, and an unknown word leaves the badges as they are.
    const QString action = gameLog.section(';', 0, 0);
    if (action == "GLCall")
        SetStatusCall();
    else if (action == "GLCheck")
        SetStatusCheck();
    else if (action == "GLRaise" || action == "GLBet")
        SetStatusRaise();
}

void BettingSeatView::SetStatusReserved(int timeRemaining) {
    _statusFolded.Hide();
    _statusAllIn.Hide();
    SeatView::SetStatusReserved(timeRemaining);
}

void BettingSeatView::ClearCheckCallRaise() {
    _statusCheck.Hide();
    _statusCall.Hide();
    _statusRaise.Hide();
}

void BettingSeatView::ClearStatus() {
    // An empty node stands for no badge, so everything is hidden and nothing is shown in its
    // place.
    ShowOnly({});
    SeatView::ClearStatus();
}

void BettingSeatView::OnGameCleanUp() {
    ClearActionTurnTimer(); // Or a round that ends in mid-turn would leave its ring standing.
    SeatView::OnGameCleanUp();
}

// Hides all badges first, since the one to show is among them. The underlay is left to the
// callers: folded and all-in show it, while check, call and raise do not touch it.
void BettingSeatView::ShowOnly(const Node& badge) {
    ClearCheckCallRaise();
    _statusFolded.Hide();
    _statusAllIn.Hide();
    _statusReserved.Hide();
    badge.Show();
}

} // namespace Nimbra::Room::Client
