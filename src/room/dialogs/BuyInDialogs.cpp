/*
 * Asks how much to bring to a table, either for a chosen seat or for a quick seat elsewhere. Both
 * dialogs go through `Offer`, which turns away a player who cannot pay the minimum, and both send
 * their request from `OnConfirm`. A quick seat that succeeds stores the new room's id and reloads
 * the scene.
 */
#include "room/dialogs/BuyInDialogs.h"

#include "engine/core/Log.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Room::Client {

using Nimbra::Extensions::ToStringWithCommas;

void BuyInDialog::Construct(RoomClient& client, GeneralDialogController& generalDialog) {
    AmountDialog::Construct(client);
    _generalDialog = &generalDialog;
}

void BuyInDialog::Offer(const SitInSetting& setting) {
    // An account equal to the minimum is enough: for a minimum of 100, 99 is refused and 100 opens
    // the dialog. A refusal leaves `_setting` as it was.
    if (AccountChips() < setting.MinimumAmount)
        return _generalDialog->ShowDialogNotEnoughAccountChips();
    // Stored before the next two calls, because `ShowLimits` reads it.
    _setting = setting;
    ShowLimits();
    Open();
}

void BuyInDialog::ShowLimits() {
    _minimumText.SetText(ToStringWithCommas(_setting.MinimumAmount));
    // The same rule as in `Affordable`: 0 or less is no limit.
    _maximumText.SetText(_setting.MaximumAmount <= 0 ? "NO LIMIT" : ToStringWithCommas(_setting.MaximumAmount));
}

void SitDownDialogController::Construct(RoomClient& client, GeneralDialogController& generalDialog,
                                        const Event<int>& sitDownButtonClicked) {
    BuyInDialog::Construct(client, generalDialog);
    client.YouTakeSeat.Subscribe(*this, [this] { Hide(); });
    sitDownButtonClicked.Subscribe(*this, &SitDownDialogController::Show);
}

void SitDownDialogController::Show(int seat) {
    // Kept until the confirm, which brings only an amount and no seat.
    _takingSeat = seat;
    Offer(RoomSetting());
}

SitInSetting SitDownDialogController::RoomSetting() const {
    const RoomInfo& room = GetClient().Info();
    return {.MinimumAmount = room.MinimumBuyIn, .MaximumAmount = room.MaximumBuyIn};
}

void SitDownDialogController::OnConfirm(const Decimal& amount) {
    GetClient().SendMessage(GetClient().Requests.SitDown, SitDownPacket{_takingSeat, amount});
}

void QuickSeatDialogController::Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes) {
    BuyInDialog::Construct(client, generalDialog);
    _scenes = &scenes;
    client.SuccessRequestQuickSeat.Subscribe(*this, &QuickSeatDialogController::HandleSuccessRequestQuickSeat);
    // The general dialog is itself the subscriber here, as the handler is its own method.
    client.FailedRequestQuickSeat.Subscribe(generalDialog,
                                            &GeneralDialogController::ShowDialogFailedToRequestQuickSeat);
}

void QuickSeatDialogController::ApplyOption(ClientViewerRequestQuickSeatPacket& request) const {
    request.FastRoom = _option.IsOn.Get();
}

void QuickSeatDialogController::HandleSuccessRequestQuickSeat(const QString& uid) {
    // Has to be set before the load, so that the id is in place when the scene starts again.
    Tarn::GameClient::UidFromLobby::JoiningRoomUid = uid;
    Log::Line("The quick seat succeeded; reloading the scene");
    _scenes->Load(_scenes->ActiveSceneName());
}

void QuickSeatDialogController::OnConfirm(const Decimal& amount) {
    ClientViewerRequestQuickSeatPacket request{
        .AgentName = GetClient().Info().AgentName, .SitInAmount = amount, .RoomSettingId = _setting.RoomSettingId};
    ApplyOption(request);
    GetClient().SendMessage(GetClient().Requests.ViewerRequestQuickSeat, request);
    // A confirmed request ends with the same step as a cancelled one, so whatever is added to
    // `OnCancel` runs here too.
    OnCancel();
}

} // namespace Nimbra::Room::Client
