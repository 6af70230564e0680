#pragma once

#include "games/tablecontroller/views/ArrangementView.h"
#include "games/tablecontroller/views/SeatView.h"

namespace Nimbra::Baccarat {

/// A place at the Baccarat table. Its cards are the table's two hands and its bets lie on the bet areas, so it shows
/// the occupant, the result and the submitted mark, and keeps a thirteen-card hand that the server may open.
class Seat final : public TableController::SeatView {
public:
    Seat(Component& parent, const QString& path, TableController::TableManager& table);

    /// The hand as received, and the keys of its three rows.
    QString cardInString;
    QString handRanksInString;

    /// Shown for five seconds, with the winner sign when it is a gain.
    static constexpr Seconds ResultTime = 5s;
    /// Storing the hand: the reveal waits for the ranks.
    void SetHand(const QString& cards, TableController::Cards codes, const QString& handRanks);
    /// The three rows of the hand, from the back, 1.2 s apart. It waits for the hand and its ranks.
    Task InstantiateCardsWithDelay() { return _arrangement.Reveal(); }
    void RemoveCards() { _arrangement.RemoveCards(); }
    void Restart() override;

protected:
    /// On two lines, unless the seat's place holds its status on one (`statusLines`), where the rail leaves no room.
    QString ReservedLabel(int secondsLeft) const override;

private:
    TableController::ArrangementView _arrangement;
};

} // namespace Nimbra::Baccarat
