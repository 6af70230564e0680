/*
 * Keeps the seat's hand both as received text and as parsed cards, which it passes on to the
 * arrangement that reveals them.
 */
#include "games/baccarat/views/Seat.h"

#include "games/tablecontroller/TableManager.h"

namespace Nimbra::Baccarat {

Seat::Seat(Component& parent, const QString& path, TableController::TableManager& table)
    : SeatView(parent, path, table), _arrangement(*this, table.audioSource) {}

void Seat::SetHand(const QString& cards, TableController::Cards codes, const QString& handRanks) {
    cardInString = cards;
    handRanksInString = handRanks;
    _arrangement.SetHands(std::move(codes), handRanks);
}

void Seat::Restart() {
    SeatView::Restart();
    // Empties the two strings and the arrangement's hand; the cards on show are removed separately
    // by RemoveCards.
    SetHand({}, {}, {});
    RemoveCards();
}

QString Seat::ReservedLabel(int secondsLeft) const {
    // Any value but 1 leaves the label to the base class.
    if (Get("statusLines").toInt() != 1)
        return SeatView::ReservedLabel(secondsLeft);
    return Tr("^reserved") + u' ' + QString::number(secondsLeft);
}

} // namespace Nimbra::Baccarat
