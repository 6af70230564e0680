#pragma once

#include "framework/gameclient/SitInSetting.h"
#include "room/dialogs/AmountDialog.h"
#include "room/dialogs/MessageDialogs.h"

namespace Nimbra::Room::Client {

/// What the two dialogs for taking a seat share: a stake level, its limits on show, and the test of the account.
class BuyInDialog : public AmountDialog {
public:
    using AmountDialog::AmountDialog;

protected:
    void Construct(RoomClient& client, GeneralDialogController& generalDialog);
    /// Opens the dialog for that level, or says that the account does not reach its minimum.
    void Offer(const SitInSetting& setting);

    [[nodiscard]] Range Bounds() const override { return Affordable(_setting.MinimumAmount, _setting.MaximumAmount); }
    virtual void ShowLimits();

    SitInSetting _setting;
    Label _minimumText{*this, "minimumText"};
    Label _maximumText{*this, "maximumText"};
    GeneralDialogController* _generalDialog = nullptr;
};

/// Asks for one particular seat of this table.
class SitDownDialogController : public BuyInDialog {
public:
    using BuyInDialog::BuyInDialog;

    void Construct(RoomClient& client, GeneralDialogController& generalDialog, const Event<int>& sitDownButtonClicked);
    void Show(int seat);

protected:
    [[nodiscard]] virtual SitInSetting RoomSetting() const;

    int _takingSeat = 0;

private:
    void OnConfirm(const Decimal& amount) override;
};

/// Asks for a seat at any table of a stake level. The answer is a ticket, with which the scene loads itself again.
class QuickSeatDialogController : public BuyInDialog, public ISitInDialogController {
public:
    using BuyInDialog::BuyInDialog;

    void Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes);
    void Show(const SitInSetting& sitInSetting) override { Offer(sitInSetting); }

protected:
    /// Puts the dialog's one check box into the request.
    virtual void ApplyOption(ClientViewerRequestQuickSeatPacket& request) const;
    virtual void HandleSuccessRequestQuickSeat(const QString& uid);

    Toggle _option{*this, "optionToggle"};

private:
    void OnConfirm(const Decimal& amount) override;
    void OnCancel() override { _option.IsOn.Set(false); }

    IScenes* _scenes = nullptr;
};

} // namespace Nimbra::Room::Client
