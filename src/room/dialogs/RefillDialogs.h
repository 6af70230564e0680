#pragma once

#include "room/dialogs/AmountDialog.h"
#include "room/dialogs/MessageDialogs.h"

namespace Nimbra::Room::Client {

/// What the two dialogs for adding money to the player's own seat share. The server knows one cancel for both.
class RefillDialog : public AmountDialog {
public:
    using AmountDialog::AmountDialog;

protected:
    /// Counts down the time for which the seat is held, and then closes the dialog without a word to the server.
    void StartHoldSeatTimer();

private:
    void OnCancel() override;

    Label _holdSeatText{*this, "holdSeatText"};
};

/// Opens when the server says that the player needs money to go on.
class BuyBackDialogController : public RefillDialog {
public:
    using RefillDialog::RefillDialog;

    void Construct(RoomClient& client, GeneralDialogController& generalDialog);

private:
    [[nodiscard]] Range Bounds() const override;
    void OnConfirm(const Decimal& amount) override;
};

/// The top-up button and its dialog, for a seated player who holds no cards and has room for a minimum buy-in.
class TopUpDialogController : public RefillDialog {
public:
    TopUpDialogController(Component& parent, const QString& path);

    void Construct(RoomClient& client);

protected:
    [[nodiscard]] virtual bool HasRoomForTopUp() const;
    /// The least that can be added.
    [[nodiscard]] virtual Decimal Minimum() const { return GetClient().Info().MinimumBuyIn; }
    [[nodiscard]] Range Bounds() const override;
    /// Says when the button comes and goes, beyond what holds in every game.
    virtual void FollowSeat(const RoomClient& client);
    virtual void HandleTopUp();

    void EnableTopUp();
    /// Withdraws the button and its dialog because the seat or the wallet no longer allows a top-up.
    virtual void disableTopUp();
    /// Withdraws them while the player holds cards.
    void HideTopUp();

    Button _topUpButton;

private:
    void OnConfirm(const Decimal& amount) override;
    /// What the seat may still take; its own chips count in whole units.
    [[nodiscard]] Decimal MaximumTopUp() const;
};

} // namespace Nimbra::Room::Client
