#include "games/bigtwo/views/Seat.h"

#include "framework/ui/Art.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::BigTwo {
namespace {

constexpr double PlayedCardScale = 0.6;
/// From one played card's centre to the next.
constexpr double PlayedCardStep = 38;

} // namespace

void Seat::SetTimer(Seconds time) {
    _timer.Stop();
    _timerBar.SetFill(0);
    if (time > 0s)
        _timer = Animate(time, Ease::Linear, [this](double progress) { _timerBar.SetFill(1 - progress); });
}

void Seat::SetCards(const Cards& cards) {
    _tableCards.DespawnAll();
    if (cards.empty())
        return;
    _table.audioSource.Play(Sound::Deal);
    // The place is that of the card nearest the seat: the play grows from there towards the middle of the table, in
    // the order of its cards, so that it reads as this seat's however many cards it holds.
    const bool growsRight = Get("inward").toInt() > 0;
    double x = growsRight ? 0 : -PlayedCardStep * static_cast<double>(cards.size() - 1);
    for (const Card card : cards) {
        Log::Line("rankInNumberCards" + QString::number(card.rankInNumber));
        const Handle<TableCardUI> view = _tableCards.Spawn(_cardParent, card);
        view->SetScale(PlayedCardScale);
        view->SetPosition({x, 0});
        x += PlayedCardStep;
    }
}

void Seat::Redraw() {
    SeatView::Redraw();
    if (IsTaken())
        _remainingCardText.SetText(QString::number(remainingCard));
}

void Seat::Restart() {
    SeatView::Restart();
    remainingCard = 0;
    rankInNumberCards.clear();
    passImage.Hide();
    SetCards({});
}

QString Seat::ReservedLabel(int secondsLeft) const {
    return "Reserved\n" + QString::number(secondsLeft);
}

} // namespace Nimbra::BigTwo
