/*
 * Turns prompts about the dealer's seat and a reserved seat into requests to the server. Each
 * button handler sends its request without waiting for an answer; what follows comes back through
 * the table.
 */
#include "games/tablecontroller/dialogs/Prompts.h"

#include "framework/ui/Countdown.h"
#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {
namespace {

constexpr Seconds DealerOfferTime = 5s;

} // namespace

DealerSeatPrompts::DealerSeatPrompts(TableManager& table) : Component(table, "."), _table(table) {
    // Accepting does not close the offer. It stays until its countdown ends or
    // OfferDealerDialog(false) is called.
    _acceptButton.OnClick.Subscribe(*this, [this] { _table.server->RequestAsDealer(); });
    _declineButton.OnClick.Subscribe(*this, [this] { OfferDealerDialog(false); });
}

void DealerSeatPrompts::OfferDealerDialog(bool setActive) {
    _offerAsDealerDialog.SetShown(setActive);
    // Offers at 0 and 3 seconds both close at 5: the first countdown hides the dialog and stops
    // the second.
    if (setActive)
        _countdowns.Add(DealerDialogCD());
    else
        _countdowns.StopAll();
}

Routine DealerSeatPrompts::DealerDialogCD() {
    co_await Wait(DealerOfferTime);
    OfferDealerDialog(false);
}

void DealerSeatPrompts::EnableDealerWaitingList(const QString& message) {
    _dealerWaitingList.ShowMessage(message, [this] { _table.StandUp(true); });
}

ContinuePlayPrompt::ContinuePlayPrompt(TableManager& table) : Component(table, "continuePlay"), _table(table) {
    _continueButton.OnClick.Subscribe(*this, &ContinuePlayPrompt::RequestContinuePlay);
}

void ContinuePlayPrompt::Open() {
    Show();
    _continuePlayTimer = CountDown(*this, SeatView::ReservedSeconds, [this](int secondsLeft) {
        _continuePlayText.SetText(Tr("^continue_play", {QString::number(secondsLeft)}));
    });
}

void ContinuePlayPrompt::RequestContinuePlay() {
    _table.server->RequestContinuePlay();
    Close();
}

} // namespace Nimbra::TableController
