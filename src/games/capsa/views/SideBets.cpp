/*
 * Turns a tap on a challenge button into a side-bet request to the server, and writes assigned,
 * cancelled and settled bets back on the seats. No list of bets is kept here: the seats' labels
 * are the record, and they decide which buttons are offered again. The list of opponents gives the
 * buttons their order and also maps a tapped index back to a seat, so both uses must agree.
 */
#include "games/capsa/views/SideBets.h"

#include "games/capsa/CapsaClientImplementation.h"
#include "games/capsa/ClientManager.h"

namespace Nimbra::Capsa {

SideBets::SideBets(ClientManager& table) : Actor(table.GetClock()), _table(table) {
    for (Seat& seat : table.seat)
        seat.OnChallenge.Subscribe(*this, [this](int opponent) { SendSideBet(MyOpponents().at(opponent)); });
}

std::vector<int> SideBets::MyOpponents() const {
    return OpponentsOf(_table.MySeatNumber(), _table.Room.IsDealerRoom);
}

Routine SideBets::SetSideBetUI() {
    co_await WaitUntil([this] { return !_table.username.isEmpty(); });
    for (Seat& seat : _table.seat) {
        if (&seat != _table.MySeat()) {
            seat.ClearChallenges();
            continue;
        }
        int index = 0;
        const int labelsRead = _table.Room.IsDealerRoom ? 2 : 3;
        for (const int opponent : MyOpponents())
            seat.OfferChallenge(index++, _table.seat[opponent].username, labelsRead);
    }
}

void SideBets::ClearSideBetUI() {
    for (Seat& seat : _table.seat)
        seat.ClearChallenges();
}

void SideBets::SendSideBet(int seatNumber) {
    _table.Server().SendSideBet(_table.MySeatNumber(), _table.username, seatNumber, _table.seat[seatNumber].username);
}

void SideBets::AssignSideBet(int seatNumber1, const QString& username1, int seatNumber2, const QString& username2) {
    Seat& first = _table.seat[seatNumber1];
    Seat& second = _table.seat[seatNumber2];
    // Both labels are written first, since the offer that follows reads them and does not bring
    // back the button of an opponent who has accepted.
    first.AddSideBet(username1);
    second.AddSideBet(username2);
    SetSideBetUI();
}

void SideBets::CancelSideBet(const QString& username) {
    for (Seat& seat : _table.seat)
        seat.RemoveSideBet(username);
}

void SideBets::SideBetResult(int seatNumber, const Decimal& moneyAmount) {
    Seat& seat = _table.seat[seatNumber];
    const QString amount = _table.MoneyText(moneyAmount);
    const Task shown = moneyAmount >= 0 ? seat.ShowWinLoseAmountDelay(u'+' + amount, TableController::GainColor)
                                        : seat.ShowWinLoseAmountDelay(amount, TableController::LossColor);
    // An amount of 0 is shown with a plus sign but is no win, and neither is a gain so small that
    // its text reads the same as 0.
    const bool isWin = moneyAmount > 0 && amount != _table.MoneyText(0);
    if (!_table.Room.IsDealerRoom)
        shown.Then(seat, [&seat, isWin] { seat.ShowScore("SIDE\nBET", isWin); });
}

} // namespace Nimbra::Capsa
