/*
 * Runs the two ways of adding chips at a seat: a dialog that the server's request opens, and one
 * that the player opens with a button. Both send the chosen amount as a request and leave the
 * outcome to later events. For the top-up, sitting down, folding and the clean-up after a game may
 * show the button, while playing, leaving, a full seat, a low account or a lost connection
 * withdraws button and dialog together.
 */
#include "room/dialogs/RefillDialogs.h"

#include "engine/platform/Localization.h"
#include "framework/ui/Countdown.h"

namespace Nimbra::Room::Client {

void RefillDialog::StartHoldSeatTimer() {
    constexpr int HeldSeconds = 20;
    const auto show = [this](int left) { _holdSeatText.SetText(Tr("^hold_seat", {QString::number(left)})); };
    // Ends the count of an earlier request, which would otherwise close the newly opened dialog.
    StopRoutines();
    CountDown(*this, HeldSeconds, show).Then(*this, [this] { Hide(); });
}

void RefillDialog::OnCancel() {
    GetClient().SendMessage(GetClient().Requests.CancelBuyBack);
}

void BuyBackDialogController::Construct(RoomClient& client, GeneralDialogController& generalDialog) {
    AmountDialog::Construct(client);
    client.BuyBackAsk.Subscribe(*this, [this] {
        Open();
        StartHoldSeatTimer();
    });
    client.BuyBackTimeOut.Subscribe(*this, [this, &generalDialog] {
        Hide();
        generalDialog.ShowBuyBackTimedOut();
    });
    client.BuyBackNoMoney.Subscribe(*this, [this, &generalDialog] {
        Hide();
        generalDialog.ShowBuyBackNoMoney();
    });
}

AmountDialog::Range BuyBackDialogController::Bounds() const {
    return Affordable(GetClient().Info().MinimumBuyIn, GetClient().Info().MaximumBuyIn);
}

void BuyBackDialogController::OnConfirm(const Decimal& amount) {
    GetClient().SendMessage(GetClient().Requests.BuyBack, amount);
}

// The button is created under the parent, not under this dialog, so the two are shown and hidden
// separately.
TopUpDialogController::TopUpDialogController(Component& parent, const QString& path)
    : RefillDialog(parent, path), _topUpButton(parent, "topUpButton") {}

void TopUpDialogController::Construct(RoomClient& client) {
    AmountDialog::Construct(client);
    _topUpButton.Hide();
    _topUpButton.OnClick.Subscribe(*this, [this] {
        // Tested at the click because showing the button checks the seat but not the account.
        if (AccountChips() >= Minimum() && GetClient().Seats.IsYouSitting())
            HandleTopUp();
    });
    client.GameEndCleanUp.Subscribe(*this, &TopUpDialogController::EnableTopUp);
    client.WhenYouPlay(*this, &TopUpDialogController::HideTopUp);
    client.YouLeaveSeat.Subscribe(*this, &TopUpDialogController::disableTopUp);
    client.UpdateAccountChips.Subscribe(*this, [this](const Decimal& chips) {
        // A later rise does not bring the button back by itself; that waits for the next event
        // that calls EnableTopUp.
        if (chips < Minimum())
            disableTopUp();
    });
    // No answer to a top-up could come any more.
    client.OnDisconnected.Subscribe(*this, [this](const QString&) { HideTopUp(); });
    FollowSeat(client);
}

void TopUpDialogController::FollowSeat(const RoomClient& client) {
    client.WhenYouSit(*this, &TopUpDialogController::EnableTopUp);
    client.OnPlayerFolded.Subscribe(*this, [this, &client](int seat) {
        if (client.Seats.IsYours(seat))
            EnableTopUp();
    });
    const auto withdrawIfFull = [this, &client](int seat) {
        if (client.Seats.IsYours(seat) && !HasRoomForTopUp())
            disableTopUp();
    };
    client.UpdateSittingChips.Subscribe(*this,
                                        [=](const UpdateSittingChipsPacket& update) { withdrawIfFull(update.Seat); });
    client.WhenSeatIsTaken(*this, [=](const SittingPlayerInfoPacket& player) { withdrawIfFull(player.Seat); });
}

bool TopUpDialogController::HasRoomForTopUp() const {
    // The comparison is strict. With buy-ins from 100 to 1000, a seat holding 850.75 counts as 850
    // and leaves 150, so there is room; at 900 exactly 100 is left and there is none.
    return MaximumTopUp() > Minimum();
}

AmountDialog::Range TopUpDialogController::Bounds() const {
    return Affordable(Minimum(), MaximumTopUp());
}

void TopUpDialogController::HandleTopUp() {
    Open();
}

void TopUpDialogController::EnableTopUp() {
    if (GetClient().Seats.IsYouSitting() && HasRoomForTopUp())
        _topUpButton.Show();
}

void TopUpDialogController::disableTopUp() {
    HideTopUp();
}

void TopUpDialogController::HideTopUp() {
    _topUpButton.Hide();
    Hide();
}

void TopUpDialogController::OnConfirm(const Decimal& amount) {
    GetClient().SendMessage(GetClient().Requests.ManualTopUp, amount);
}

Decimal TopUpDialogController::MaximumTopUp() const {
    return GetClient().Info().MaximumBuyIn - GetClient().Seats.YourChips().Truncate();
}

} // namespace Nimbra::Room::Client
