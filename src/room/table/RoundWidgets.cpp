/*
 * Moves the dealer button between seats and runs the countdown before a hand. Both react to client
 * events subscribed in Construct. The countdown has one reset, ClearTimer, which is used at
 * construction, before a new count, on cancelling and when the count ends.
 */
#include "room/table/RoundWidgets.h"

#include "framework/ui/Countdown.h"

namespace Nimbra::Room::Client {
namespace {

constexpr Seconds DealerGlide = 1s;
/// A full ring drains in this time, however long the count is.
constexpr Seconds RingTime = 3s;
constexpr QColor DealerTinting{120, 120, 120};

} // namespace

void DealerIconController::Construct(const BettingClient& client, const AnchorTable& positions) {
    Hide();
    client.SyncDealerSeat.Subscribe(*this, [this, &positions](int seat) {
        // A glide still under way would otherwise carry the button off the seat it is put on here.
        StopTweens();
        SetWorldPosition(positions[seat]);
        Show();
    });
    client.CardsDealt.Subscribe(*this, [this, &positions](const Deal& deal) {
        Show();
        MoveInWorld(*this, positions[deal.DealerSeat], DealerGlide);
    });
}

void GameStartTimerController::Construct(const RoomClient& client, const Picture& dealerForTint) {
    _dealerForTint = dealerForTint;
    ClearTimer();
    client.WhenStartIsTimed(*this, &GameStartTimerController::StartTimer);
    client.CancelGameStartTimer.Subscribe(*this, &GameStartTimerController::ClearTimer);
}

void GameStartTimerController::StartTimer(int timeLeft) {
    // Comes before the check, so a time of 0 or less also ends a running count.
    ClearTimer();
    if (timeLeft <= 0)
        return;
    _overlay.Show();
    _dealerForTint.SetTint(DealerTinting);
    // A count of 2 starts the ring two thirds full and drains it in 2s. A count of 10 starts it
    // full and drains it in 3s, while the number goes on counting.
    const double fill = std::min(1.0, Seconds(timeLeft) / RingTime);
    Animate(fill * RingTime, Ease::Linear, [this, fill](double share) { _timer.SetFill(fill * (1 - share)); });
    CountDown(*this, timeLeft, [this](int left) { _text.SetText(QString::number(left)); }).Then(*this, [this] {
        ClearTimer();
    });
}

void GameStartTimerController::ClearTimer() {
    StopRoutines();
    StopTweens();
    _text.SetText({});
    _timer.SetFill(0);
    _overlay.Hide();
    // White leaves the picture's own colours as they are, which undoes the dimming.
    _dealerForTint.SetTint(Qt::white);
}

} // namespace Nimbra::Room::Client
